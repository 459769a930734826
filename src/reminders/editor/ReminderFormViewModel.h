#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>

class NotificationCenter;
class SettingsChanges;
class SettingsStore;

// The add and edit forms of one reminder. The name, the offset, its unit and the
// before/after choice live here; the prayer and weekday chips live in the form scratch
// keys ("apply_to_fajr" .., "repeat_on_in_monday" ..) and the sound in
// "chose_sound_reminders", which the sound picker shares.
//
// The add form starts from cleared scratch keys; the edit form loads reminder
// "edit_reminders" into them when it opens (once: the picker opening over it does not
// load again). SAVE checks the entries (validate()), writes the record and asks for the
// coming days to be re-armed; an edit that changed nothing writes nothing more.
class ReminderFormViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // false: the add form; true: the edit form of reminder "edit_reminders".
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QString addReminderName READ addReminderName NOTIFY formChanged)
    Q_PROPERTY(QString enterTime READ enterTime WRITE setEnterTime NOTIFY formChanged)
    Q_PROPERTY(QString minutesOrHours READ minutesOrHours NOTIFY formChanged)
    Q_PROPERTY(QString beforeOrAfter READ beforeOrAfter NOTIFY formChanged)
    Q_PROPERTY(bool circleONOrOFFBefore READ circleBefore NOTIFY formChanged)
    Q_PROPERTY(bool circleONOrOFFAfter READ circleAfter NOTIFY formChanged)
    // Six flags, Fajr .. Ishaa, and seven, Monday .. Sunday, as the scratch keys hold them.
    Q_PROPERTY(QVariantList prayerFlags READ prayerFlags NOTIFY scratchChanged)
    Q_PROPERTY(QVariantList weekdayFlags READ weekdayFlags NOTIFY scratchChanged)
    Q_PROPERTY(QString soundDisplayName READ soundDisplayName NOTIFY scratchChanged)
    Q_PROPERTY(bool nameHighlighted READ nameHighlighted NOTIFY formChanged)
    Q_PROPERTY(QString labelTime READ labelTime NOTIFY formChanged)
    Q_PROPERTY(QString timeTextfieldPlaceholder READ timeTextfieldPlaceholder NOTIFY formChanged)
    Q_PROPERTY(double spacingDay READ spacingDay NOTIFY formChanged)
    Q_PROPERTY(double spacingPrayer READ spacingPrayer NOTIFY formChanged)
    Q_PROPERTY(bool isClickedInSound MEMBER m_soundShown NOTIFY soundShownChanged)
    Q_PROPERTY(bool isAlerted READ isAlerted NOTIFY alertChanged)
    Q_PROPERTY(QString titleAlert READ titleAlert NOTIFY alertChanged)
    Q_PROPERTY(QString messageAlert READ messageAlert NOTIFY alertChanged)
public:
    static constexpr int kPrayers = 6;
    static constexpr int kWeekdays = 7;
    static constexpr qint64 kMaxMinutes = 480;
    static constexpr qint64 kMaxHours = 8;
    static constexpr double kNarrowestDaySpacing = 4;

    // What the user entered, as the checks see it.
    struct Entries
    {
        QString name;
        std::array<QString, kPrayers> prayers;   // the token of each chosen prayer, else empty
        std::array<qint64, kWeekdays> weekdays{};
        QString time;
        QString unit;                            // "minutes" or "hours"
    };

    explicit ReminderFormViewModel(QObject *parent = nullptr);
    ReminderFormViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent = nullptr);

    // The message key of the first check that fails, in the forms' order; none when
    // every check passes.
    static std::optional<QString> validate(const Entries &entries);

    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    QString addReminderName() const { return m_entries.name; }
    QString enterTime() const { return m_entries.time; }
    void setEnterTime(const QString &text);
    QString minutesOrHours() const { return m_entries.unit; }
    QString beforeOrAfter() const { return m_beforeOrAfter; }
    bool circleBefore() const { return m_beforeOrAfter == QLatin1String("before"); }
    bool circleAfter() const { return !circleBefore(); }
    QVariantList prayerFlags() const;
    QVariantList weekdayFlags() const;
    QString soundDisplayName() const;
    bool nameHighlighted() const { return m_nameHighlighted; }
    QString labelTime() const { return m_labelTime; }
    QString timeTextfieldPlaceholder() const { return m_timePlaceholder; }
    double spacingDay() const { return m_spacingDay; }
    double spacingPrayer() const { return m_spacingPrayer; }
    // The gap between the weekday chips on a line `rowWidth` wide, when the seven chips
    // together are `chipsWidth` wide and the form's own gap is `preferred` (spacingDay):
    // that gap where they fit with it, else the widest gap with which they still fit on
    // one line, never below kNarrowestDaySpacing (the chips then wrap onto a second line
    // rather than reach past the window's edge).
    Q_INVOKABLE static double weekdaySpacing(double rowWidth, double chipsWidth, double preferred);
    bool isAlerted() const { return m_alerted; }
    QString titleAlert() const { return m_titleAlert; }
    QString messageAlert() const { return m_messageAlert; }
    const Entries &entries() const { return m_entries; }

    // The form came on screen (once per opening).
    Q_INVOKABLE void appear();
    // Text typed into the name field: a text holding a line break is refused whole and
    // ends the editing instead (focusReleased).
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void highlightNameField();
    Q_INVOKABLE void toggleApplyTo(int prayer);
    Q_INVOKABLE void toggleRepeatOn(int weekday);
    Q_INVOKABLE void selectBeforeOrAfter(const QString &value);
    Q_INVOKABLE void selectTimeUnit(const QString &unit);
    Q_INVOKABLE void revealTimeLabel();
    Q_INVOKABLE void openSoundPicker();
    Q_INVOKABLE void closeWithoutSaving();
    // SAVE: the alert, or the record written and the form closed.
    Q_INVOKABLE bool saveReminder();
    Q_INVOKABLE void clearSaveAlert();

signals:
    void editingChanged();
    void formChanged();
    void scratchChanged();
    void soundShownChanged();
    void alertChanged();
    void focusReleased();
    void dismissRequested();

private:
    void loadStoredReminder();
    void clearScratchKeys();
    void clearScratchKeys(SettingsChanges &changes);
    void readEntriesFromScratch();
    void writeRecord(SettingsChanges &save, int number, bool adding) const;
    QString soundToStore() const;

    SettingsStore *m_store;
    NotificationCenter *m_center;
    bool m_editing = false;
    bool m_appeared = false;
    Entries m_entries;
    QString m_beforeOrAfter = QStringLiteral("before");
    bool m_nameHighlighted = false;
    QString m_labelTime;
    QString m_timePlaceholder = QStringLiteral("Time");
    double m_spacingDay = 0;
    double m_spacingPrayer = 0;
    bool m_soundShown = false;
    bool m_alerted = false;
    QString m_titleAlert;
    QString m_messageAlert;
    // The edit form's copy of the record as loaded; a save compares the record with it.
    struct Snapshot
    {
        QString name;
        std::array<qint64, kWeekdays> weekdays{};
        std::array<QString, kPrayers> prayers;
        qint64 time = 0;
        QString unit;
        QString beforeOrAfter;
        QString sound;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot m_loaded;
    Snapshot readSnapshot(const SettingsChanges &record, int number) const;
};
