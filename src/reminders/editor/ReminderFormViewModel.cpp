#include "reminders/editor/ReminderFormViewModel.h"

#include "engine/DecimalText.h"
#include "notifications/SoundFileLists.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>
#include <algorithm>
#include <limits>

namespace {

namespace K = ReminderKeys;
namespace RK = RemindersKeys;

const QString kMinutes = QStringLiteral("minutes");
const QString kHours = QStringLiteral("hours");

// The typed amount as ASCII digits: spaces around it and invisible direction marks go,
// and every decimal digit (Arabic-Indic "٣٠", Persian "۳۰", full-width "１５") becomes
// its ASCII form, which is what every reader of the stored record expects. Any other
// character is kept, for validation to refuse.
QString asciiAmount(const QString &typed)
{
    QString amount;
    const QString trimmed = typed.trimmed();
    amount.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Format)
            continue;
        if (c.isDigit() && c.digitValue() >= 0)
            amount += QChar(u'0' + c.digitValue());
        else
            amount += c;
    }
    return amount;
}

// An optional "+" and ASCII digits, not all of them zero, of any length.
bool isPositiveWholeNumber(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    bool nonZero = false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        nonZero = nonZero || c != u'0';
    }
    return nonZero;
}

} // namespace

ReminderFormViewModel::ReminderFormViewModel(QObject *parent)
    : ReminderFormViewModel(nullptr, nullptr, parent)
{
}

ReminderFormViewModel::ReminderFormViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_center(center ? center : &NotificationCenter::current())
{
    m_entries.unit = kMinutes;
    connect(m_store, &SettingsStore::valueChanged, this, [this](const QString &key) {
        if (key.startsWith(QLatin1String("apply_to_")) || key.startsWith(QLatin1String("repeat_on_in_"))
            || key == RK::ChoseSoundReminders.key)
            emit scratchChanged();
    });
}

std::optional<QString> ReminderFormViewModel::validate(const Entries &e)
{
    if (e.name.isEmpty())
        return QStringLiteral("FORGOT_REMINDER_NAME");
    if (std::all_of(e.prayers.cbegin(), e.prayers.cend(), [](const QString &p) { return p.isEmpty(); }))
        return QStringLiteral("FORGOT_SELECT_PRAYER");
    if (std::all_of(e.weekdays.cbegin(), e.weekdays.cend(), [](qint64 d) { return d == 0; }))
        return QStringLiteral("FORGOT_SELECT_DAY");
    const QString time = asciiAmount(e.time);
    if (time.isEmpty())
        return QStringLiteral("FORGOT_TIME");
    // An offset is a number of whole minutes or hours after or before the athan: a
    // negative one would silently turn "before" into "after". A whole number too long
    // to read is still a number, and far above either bound.
    std::optional<qint64> amount = readDecimalInteger(time);
    if (!amount && isPositiveWholeNumber(time))
        amount = std::numeric_limits<qint64>::max();
    if (!amount || *amount <= 0)
        return QStringLiteral("You enter 0 in time");
    if (e.unit == kMinutes) {
        if (*amount > kMaxMinutes)
            return QStringLiteral("MORE_THAN_480");
        return std::nullopt;
    }
    if (e.unit == kHours) {
        if (*amount > kMaxHours)
            return QStringLiteral("SHOULD_ENTER_HOURS");
        return std::nullopt;
    }
    return QStringLiteral("CHOOSE_MINUTES_OR_HOURS");
}

void ReminderFormViewModel::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

void ReminderFormViewModel::setEnterTime(const QString &text)
{
    if (m_entries.time == text)
        return;
    m_entries.time = text;
    emit formChanged();
}

QVariantList ReminderFormViewModel::prayerFlags() const
{
    QVariantList flags;
    for (const auto &key : RK::ApplyTo)
        flags.append(key->read(m_store));
    return flags;
}

QVariantList ReminderFormViewModel::weekdayFlags() const
{
    QVariantList flags;
    for (const auto &key : RK::RepeatOn)
        flags.append(key->read(m_store));
    return flags;
}

QString ReminderFormViewModel::soundDisplayName() const
{
    return ReminderList::soundDisplayName(RK::ChoseSoundReminders.read(m_store));
}

double ReminderFormViewModel::weekdaySpacing(double rowWidth, double chipsWidth, double preferred)
{
    const double fitting = (rowWidth - chipsWidth) / (kWeekdays - 1);
    if (fitting >= preferred)
        return preferred;
    return std::max(fitting, std::min(kNarrowestDaySpacing, preferred));
}

void ReminderFormViewModel::appear()
{
    // Opening the sound picker over the form shows it again; the form loads only once.
    if (m_appeared)
        return;
    m_appeared = true;
    const bool arabic = Keys::LanguageIndex.read(m_store) == 1;
    m_spacingDay = arabic ? 5.0 : 30.0;
    m_spacingPrayer = arabic ? 14.0 : 6.0;
    if (m_editing)
        loadStoredReminder();
    else
        clearScratchKeys();
    emit formChanged();
    emit scratchChanged();
}

void ReminderFormViewModel::clearScratchKeys()
{
    SettingsChanges scratch(*m_store);
    clearScratchKeys(scratch);
    m_store->write(scratch);
}

void ReminderFormViewModel::clearScratchKeys(SettingsChanges &changes)
{
    for (const auto &key : RK::ApplyTo)
        key->write(0, changes);
    for (const auto &key : RK::RepeatOn)
        key->write(0, changes);
}

ReminderFormViewModel::Snapshot ReminderFormViewModel::readSnapshot(const SettingsChanges &record, int number) const
{
    Snapshot s;
    s.name = record.string(K::key(K::name, number));
    for (int d = 0; d < kWeekdays; ++d)
        s.weekdays[d] = readReminderInteger(record, K::key(K::repeatOn[d], number));
    for (int p = 0; p < kPrayers; ++p)
        s.prayers[p] = record.string(K::key(K::prayer[p], number));
    s.time = readReminderInteger(record, K::key(K::time, number));
    s.unit = record.string(K::key(K::timeForm, number));
    s.beforeOrAfter = record.string(K::key(K::beforeOrAfter, number));
    s.sound = record.string(K::key(K::sound, number));
    return s;
}

void ReminderFormViewModel::loadStoredReminder()
{
    RK::ByAddOrEditReminders.write(QStringLiteral("edit"), m_store);
    const int number = int(RK::EditReminders.read(m_store));
    m_loaded = readSnapshot(SettingsChanges(*m_store), number);
    m_entries.name = m_loaded.name;
    for (int d = 0; d < kWeekdays; ++d)
        RK::RepeatOn[d]->write(m_loaded.weekdays[d], m_store);
    for (int p = 0; p < kPrayers; ++p) {
        const bool chosen = m_loaded.prayers[p] == QLatin1String(kReminderTokens[p]);
        RK::ApplyTo[p]->write(chosen ? 1 : 0, m_store);
    }
    m_entries.time = QString::number(m_loaded.time);
    m_entries.unit = m_loaded.unit;
    m_beforeOrAfter = m_loaded.beforeOrAfter == QLatin1String("before") ? QStringLiteral("before")
                                                                          : QStringLiteral("after");
    RK::ChoseSoundReminders.write(m_loaded.sound, m_store);
}

void ReminderFormViewModel::setName(const QString &text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        emit focusReleased();
        emit formChanged();
        return;
    }
    if (m_entries.name == text)
        return;
    m_entries.name = text;
    emit formChanged();
}

void ReminderFormViewModel::highlightNameField()
{
    m_nameHighlighted = true;
    emit formChanged();
}

void ReminderFormViewModel::toggleApplyTo(int prayer)
{
    if (prayer < 0 || prayer >= kPrayers)
        return;
    const auto &key = *RK::ApplyTo[prayer];
    key.write(key.read(m_store) == 0 ? 1 : 0, m_store);
}

void ReminderFormViewModel::toggleRepeatOn(int weekday)
{
    if (weekday < 0 || weekday >= kWeekdays)
        return;
    const auto &key = *RK::RepeatOn[weekday];
    key.write(key.read(m_store) == 0 ? 1 : 0, m_store);
}

void ReminderFormViewModel::selectBeforeOrAfter(const QString &value)
{
    m_beforeOrAfter = value == QLatin1String("before") ? QStringLiteral("before") : QStringLiteral("after");
    emit formChanged();
}

void ReminderFormViewModel::selectTimeUnit(const QString &unit)
{
    if (unit != kMinutes && unit != kHours)
        return;
    m_entries.unit = unit;
    emit formChanged();
}

void ReminderFormViewModel::revealTimeLabel()
{
    m_labelTime = QStringLiteral("Time   ");
    m_timePlaceholder.clear();
    emit formChanged();
}

void ReminderFormViewModel::openSoundPicker()
{
    m_soundShown = true;
    emit soundShownChanged();
}

void ReminderFormViewModel::closeWithoutSaving()
{
    clearScratchKeys();
    emit dismissRequested();
}

void ReminderFormViewModel::readEntriesFromScratch()
{
    for (int p = 0; p < kPrayers; ++p)
        m_entries.prayers[p] = RK::ApplyTo[p]->read(m_store) == 1 ? QString::fromLatin1(kReminderTokens[p]) : QString();
    for (int d = 0; d < kWeekdays; ++d)
        m_entries.weekdays[d] = RK::RepeatOn[d]->read(m_store);
}

QString ReminderFormViewModel::soundToStore() const
{
    // Only a sound that ships with the application is stored; anything else (an empty
    // choice, a name of an earlier version) becomes the default sound.
    const QString chosen = RK::ChoseSoundReminders.read(m_store);
    if (reminderSoundFiles().contains(chosen))
        return chosen;
    return QString::fromLatin1(kDefaultReminderSound);
}

void ReminderFormViewModel::writeRecord(SettingsChanges &save, int number, bool adding) const
{
    if (adding)
        save.setString(K::key(K::onOff, number), QStringLiteral("ON"));
    save.setString(K::key(K::name, number), m_entries.name);
    for (int d = 0; d < kWeekdays; ++d)
        save.setInt(K::key(K::repeatOn[d], number), m_entries.weekdays[d]);
    save.setString(K::key(K::time, number), asciiAmount(m_entries.time));
    save.setString(K::key(K::timeForm, number), m_entries.unit);
    save.setString(K::key(K::timeFormMinH, number),
                   m_entries.unit == kMinutes ? QStringLiteral("min") : QStringLiteral("h"));
    save.setString(K::key(K::beforeOrAfter, number), m_beforeOrAfter);
    for (int p = 0; p < kPrayers; ++p)
        save.setString(K::key(K::prayer[p], number), m_entries.prayers[p]);
    save.setString(K::key(K::sound, number), soundToStore());
}

bool ReminderFormViewModel::saveReminder()
{
    readEntriesFromScratch();
    if (const std::optional<QString> message = validate(m_entries)) {
        m_titleAlert = QStringLiteral("Error");
        m_messageAlert = *message;
        m_alerted = true;
        emit alertChanged();
        return false;
    }

    // The record, its place in the list, the counter and the re-arm it asks for are one
    // commit: a kill or a refusing disk never leaves a record in part (a name without its
    // prayers, a reminder the list does not place, a number the next add gives again).
    SettingsChanges save(*m_store);
    if (!m_editing) {
        // Counted before anything is written, so that the new name does not count itself.
        const QList<int> order = ReminderList::displayOrder(*m_store);
        const int number = ReminderList::nextReminderNumber(*m_store);
        writeRecord(save, number, true);
        ReminderList::writeOrder(save, QList<int>(order) << number);
        clearScratchKeys(save);
        save.setBool(K::key(K::toggle, number), true);
        RK::IncrementValueReminders.write(number + 1, save);
        ReminderList::requestRearm(save, *m_center, false);
        m_store->write(save);
        emit dismissRequested();
        return true;
    }

    const int number = int(RK::EditReminders.read(m_store));
    // A reminder deleted while its form was open is not brought back by an edit.
    if (number <= 0 || m_loaded.name.isEmpty() || m_store->string(K::key(K::name, number)).isEmpty()) {
        clearScratchKeys();
        emit dismissRequested();
        return true;
    }
    writeRecord(save, number, false);
    if (readSnapshot(save, number) == m_loaded) {
        m_store->write(save);
        emit dismissRequested();
        return true;
    }
    clearScratchKeys(save);
    ReminderList::requestRearm(save, *m_center, true);
    m_store->write(save);
    emit dismissRequested();
    return true;
}

void ReminderFormViewModel::clearSaveAlert()
{
    if (!m_alerted)
        return;
    m_alerted = false;
    emit alertChanged();
}
