#pragma once

#include "components/Theme.h"
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

// The labels of the time-zone list, one row each, the chosen one ticked.
class TimeZoneListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the time-zone list")
public:
    enum Role { LabelRole = Qt::UserRole + 1, CheckedRole };

    explicit TimeZoneListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empty lines are no rows.
    void setLines(const QStringList &lines);
    void setChecked(const QString &label);
    QStringList labels() const { return m_labels; }
    // The row of a label; -1 when it is not listed.
    Q_INVOKABLE int indexOfLabel(const QString &label) const { return int(m_labels.indexOf(label)); }

private:
    QStringList m_labels;
    QString m_checked;
};

// The list of hand-set UTC offsets ("UTC+05:30"), read from the "TimeZoneList" resource.
// A tap stores the label and its offset as the manual offset of the place and asks for
// the seven days to be recomputed and re-armed; the offset mode and the daylight-saving
// switch stay as they are.
class ChooseYourTimezoneViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimeZoneListModel *linesTimezone READ linesTimezone CONSTANT)
    Q_PROPERTY(QString isSelected READ isSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(double timezoneDouble READ timezoneDouble NOTIFY isSelectedChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundColorCard READ backgroundColorCard NOTIFY colorsChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
public:
    // Reads the shipped list (timeZoneListPath()).
    explicit ChooseYourTimezoneViewModel(QObject *parent = nullptr);
    // Reads the list at `path` (tests).
    explicit ChooseYourTimezoneViewModel(const QString &path, QObject *parent = nullptr);

    // "TimeZoneList" beside the cities database; empty when there is none.
    static QString timeZoneListPath();
    // The file's lines, split at every line break (a CR LF pair leaves an empty line
    // between). A missing or unreadable file prints a line and gives no lines.
    static QStringList readTimeZoneList(const QString &path);

    // The signed whole hours of a label: "UTC-12:00" -12, "UTC+05:30" 5, "UTC±00:00" 0.
    static int signedHours(const QString &label);
    // The offset in hours a label stands for: minutes "00" whole hours, "30" half an
    // hour, anything else three quarters; the sign of the label applies to the minutes
    // too, also with zero hours ("UTC-00:30" is -0.5).
    static double offsetOfLabel(const QString &label);

    TimeZoneListModel *linesTimezone() { return &m_lines; }
    QString isSelected() const { return m_isSelected; }
    double timezoneDouble() const { return m_timezoneDouble; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString backgroundColorCard() const { return m_backgroundColorCard; }
    QString textColor() const { return m_textColor; }

    // Each time the list is shown.
    Q_INVOKABLE void appear();
    // The tap on a row.
    Q_INVOKABLE void selectTimezone(const QString &label);

signals:
    void isSelectedChanged();
    void colorsChanged();

private:
    void setSelected(const QString &label);

    TimeZoneListModel m_lines;
    QString m_isSelected;
    double m_timezoneDouble = 0.0;
    QString m_backgroundColor = Theme::palette(0, 1).backgroundColor;
    QString m_backgroundColorCard = Theme::palette(0, 1).cardColor;
    QString m_textColor = Theme::palette(0, 1).textColor;
};
