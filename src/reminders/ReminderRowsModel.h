#pragma once

#include "components/CountedListModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

// One label of a reminder's summary line: a localisation key (or a text shown as it is)
// with its font, colour and opacity.
struct ReminderSummaryLabel
{
    QString text;
    QString font;
    QString color;
    double opacity = 1.0;
};

// The summary line of a reminder as both row kinds show it: the offset text, the stored
// before/after word, then all six prayers, the chosen ones ("Fajr" as the lists pass a
// chosen prayer) in orange at full opacity, the others by their own name, dimmed.
QList<ReminderSummaryLabel> reminderSummaryLine(const QString &textColor, double opacity,
                                                const QString &offsetText, const QString &beforeOrAfter,
                                                const QStringList &prayerValues);

// The weekday letters, Monday first ("M", "T", "W", "Th", "F", "S", "Su"), each orange
// when its flag is 1 and dimmed otherwise. The list row and the delete/reorder row spell
// Thursday and Sunday differently; `shortLetters` gives the latter ("T", "S").
QList<ReminderSummaryLabel> reminderWeekdayLetters(const QString &textColor, double opacity,
                                                   const QList<qint64> &flags, bool shortLetters);

// The reminders of a list screen, one row per reminder number, in the order given. Rows
// are read from the store when they are set or refreshed; nothing else is cached.
// Roles: number, name, isOn (the row switch), weekdays (the seven flags), timeText,
// beforeOrAfter, prayers (six texts: the prayer's name when chosen, else empty).
class ReminderRowsModel : public CountedListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        NumberRole = Qt::UserRole + 1, NameRole, IsOnRole, WeekdaysRole, TimeTextRole,
        BeforeOrAfterRole, PrayersRole
    };

    struct Row
    {
        int number = 0;
        QString name;
        bool isOn = false;
        QList<qint64> weekdays;
        QString timeText;
        QString beforeOrAfter;
        QStringList prayers;
        bool operator==(const Row &) const = default;
    };

    explicit ReminderRowsModel(QObject *parent = nullptr) : CountedListModel(parent) {}

    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows these numbers in this order: rows whose numbers stay are updated in place,
    // others are inserted or removed.
    void setNumbers(const SettingsStore &store, const QList<int> &numbers);
    void removeNumber(int number);
    // The row at `from` ends at `to`.
    void moveRowTo(int from, int to);

    QList<int> numbers() const;
    const Row &row(int i) const { return m_rows[i]; }
    int indexOf(int number) const;

    static Row readRow(const SettingsStore &store, int number);

private:
    QList<Row> m_rows;
};

// The two label lines of a reminder row for QML, each label a map with the keys text,
// font, color and opacity.
//
//   Repeater { model: ReminderLines.summaryLine(textColor, 0.6, timeText, beforeOrAfter, prayers) }
class ReminderLines : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ReminderLines(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QVariantList summaryLine(const QString &textColor, double opacity, const QString &offsetText,
                                         const QString &beforeOrAfter, const QStringList &prayers) const;
    Q_INVOKABLE QVariantList weekdayLetters(const QString &textColor, double opacity, const QVariantList &flags,
                                            bool shortLetters) const;
    // The address of a picture of the application by name ("home_fragment_2"), empty
    // when the application has none of that name (the screens then draw their colour).
    Q_INVOKABLE QString pictureSource(const QString &name) const;
};
