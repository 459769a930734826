/*
 * Works out one day's prayer times from the stored settings and turns them into the data for its
 * notifications. compute() drives everything: it chooses the calculation method, computes the six
 * times, copies the settings to the widget's store, then builds the reminder entries and the athan
 * texts. Both kinds of notification start from the same parsed clock times. The six prayers run in
 * one fixed order, Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa, and arrays are matched by position,
 * so a new array must keep that order.
 */
#include "coordinators/DayPrayerComputation.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "platform/Clock.h"
#include "engine/DecimalText.h"
#include "notifications/NotificationTranslation.h"
#include "engine/PrayerCalculation.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersControlSound.h"
#include "engine/SettingsManager.h"
#include "platform/SettingsStore.h"
#include "engine/EffectiveOffset.h"

// A null store selects the standard one, and a null suite the shared one. The database path is
// only kept here; cities() uses it on first need.
DayPrayerComputation::DayPrayerComputation(SettingsStore *store, SettingsStore *suite,
                                           const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_suite(suite ? suite : SettingsStore::shared())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

// Defined here, where the include makes CitiesController a complete type for destroying m_cities.
DayPrayerComputation::~DayPrayerComputation() = default;

CitiesController &DayPrayerComputation::cities()
{
    // Built once and kept for later calls. An empty path leaves the choice of database to the
    // controller's default constructor.
    if (!m_cities) {
        m_cities = m_citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                                  : std::make_unique<CitiesController>(m_citiesDatabasePath);
    }
    return *m_cities;
}

QString DayPrayerComputation::chooseMethod()
{
    return PlaceCalculationMethod::storeForPlace(*m_store, cities()).code;
}

void DayPrayerComputation::writeSharedSuite(const QString &method, bool todayIsRamadan)
{
    SettingsStore &s = *m_store;
    SettingsStore &w = *m_suite;
    const auto str = [&](const Setting<QString> &key) { return s.string(key.key); };
    const auto dbl = [&](const Setting<double> &key) { return s.doubleValue(key.key); };
    const auto integer = [&](const QString &key) { return AppStorage::boundInt(m_store, key); };
    // The prayer's name is part of the stored key, so its spelling matters, such as "Ishaa" with a
    // double a.
    const auto adjustment = [&](const char *prayer) {
        return integer(Keys::TimesAdjustment.prefix + QLatin1String(prayer));
    };

    w.setString(Keys::WidgetsKindLocation.key, str(Keys::LocationAutomaticallyManually));
    w.setString(Keys::WidgetsCodeCountry.key, str(Keys::CodeCountry));
    w.setString(Keys::WidgetsCity.key, str(Keys::CityCountry));
    w.setDouble(Keys::WidgetsLatitude.key, dbl(Keys::Latitude));
    w.setDouble(Keys::WidgetsLongitude.key, dbl(Keys::Longitude));
    // An automatic offset that follows a zone is copied as today's offset, so the widget
    // shows summer times in summer.
    const bool followsZone = EffectiveOffset::followedZone(m_store).has_value();
    w.setDouble(Keys::WidgetsUtcOffset.key,
                followsZone ? EffectiveOffset::ofStoredPlace(m_store) : dbl(Keys::UtcOffset));
    w.setDouble(Keys::WidgetsAltitude.key, dbl(Keys::Altitude));
    w.setInt(Keys::WidgetsFajrAdjust.key, adjustment("Fajr"));
    w.setInt(Keys::WidgetsDhuhrAdjust.key, adjustment("Dhuhr"));
    w.setInt(Keys::WidgetsAsrAdjust.key, adjustment("Asr"));
    w.setInt(Keys::WidgetsMaghribAdjust.key, adjustment("Maghrib"));
    w.setInt(Keys::WidgetsIshaaAdjust.key, adjustment("Ishaa"));
    w.setString(Keys::WidgetsCalculMethod.key, method);
    w.setString(Keys::WidgetsAsrMethod.key, str(Keys::AlAsrJuristicMethodValue));
    w.setString(Keys::WidgetsHighLats.key, str(Keys::FajrIshaaTimeAdjustmentsValue));
    w.setString(Keys::WidgetsTimeFormat.key, str(Keys::TimeFormatValue));
    // Read as an optional so that a setting with no value is written as "OFF" rather than as empty
    // text.
    const std::optional<QString> offsetMode = s.stringValue(Keys::UtcOffsetAuto.key);
    w.setString(Keys::WidgetsUtcOffsetAuto.key, offsetMode.value_or(QStringLiteral("OFF")));
    w.setBool(Keys::WidgetsIsDstOffset.key, s.boolValue(Keys::IsDstOffset.key));
    w.setInt(Keys::WidgetsValueDayHijri.key, integer(Keys::ValueDayHijri.key));
    w.setBool(Keys::WidgetsIsRamadan.key, todayIsRamadan);
}

// Walks reminders 0 to reminderCount - 1 and adds up to six entries for each one that is on, one
// per prayer that has a time. A reminder that is off is skipped but keeps its number, so the
// numbers of the others do not shift. A count below 1 or an invalid day gives an empty list.
QList<AlarmEntry> DayPrayerComputation::reminderEntries(const QDate &day, const DayClockTimes &times,
                                                        NotificationTranslation &texts, qint64 reminderCount)
{
    QList<AlarmEntry> entries;
    if (reminderCount < 1)
        return entries;
    if (!day.isValid()) {
        qCWarning(lcReminders) << "Invalid date, no reminder notifications";
        return entries;
    }
    if (reminderCount > kMaxReminderNumbers) {
        qCWarning(lcReminders).noquote() << QStringLiteral("increment_value_reminders %1 is out of range, reading the first %2")
                                                .arg(reminderCount)
                                                .arg(kMaxReminderNumbers);
        // The cap bounds the loop below, however large the stored count is.
        reminderCount = kMaxReminderNumbers;
    }

    const QString location = m_store->string(Keys::CityCountry.key);
    RemindersControlSound reminderTimes(m_store);
    // Pointers, not copies: the texts are written anew for each reminder inside the loop, and
    // these always lead to the current ones. Their order must match times() and kReminderTokens.
    QString *const bodies[6] = {&texts.messageFajrR, &texts.messageSunriseR, &texts.messageDhuhrR,
                                &texts.messageAsrR, &texts.messageMaghribR, &texts.messageIshaaR};

    for (int number = 0; number < int(reminderCount); ++number) {
        const ReminderRecord record = ReminderRecord::read(number, m_store);
        if (!record.isOn())
            continue;

        // Fills times() for this reminder, so it must run before the inner loop reads them.
        reminderTimes.reminderTimes(number, times);
        texts.reminderNotificationTexts(location, record.amount, record.timeForm, record.beforeOrAfter,
                                        NotificationTranslation::reminderPhrase(record.beforeOrAfter,
                                                                                record.prayers[1]));
        // The number counts from 0, so a first reminder named "Walk" is titled "Walk0".
        const QString title = record.name + QString::number(number);
        for (int p = 0; p < 6; ++p) {
            const std::optional<ReminderClockTime> &time = reminderTimes.times()[p];
            if (!time)
                continue;
            // A reminder may fall on a neighbouring day. An offset of -1 on 1 March 2025 gives 28
            // February, which is why year, month and day are all taken from the shifted date.
            const QDate date = day.addDays(time->dayOffset);
            if (!date.isValid())
                continue;
            AlarmEntry entry;
            entry.kind = QLatin1String(kReminderTokens[p]);
            entry.title = title;
            // Copied now, because the next reminder overwrites the text.
            entry.body = *bodies[p];
            entry.year = date.year();
            entry.month = date.month();
            entry.day = date.day();
            entry.hour = time->hour;
            entry.minute = time->minute;
            entry.reminderNumber = number;
            entries.append(entry);
        }
    }
    return entries;
}

DayHandOver DayPrayerComputation::compute(int year, int month, int day, const QString &weekday,
                                          qint64 reminderCount)
{
    const QString method = chooseMethod();

    PrayerCalculationInput input = PrayerCalculation::storedInput(m_store);
    // The method just chosen replaces the one in the stored input, so the times and the widget's
    // copy agree.
    input.methodCode = method;
    // An impossible date such as 30 February gives an invalid QDate, for which no reminders are
    // made; the hand-over still carries the numbers as given.
    const QDate date(year, month, day);
    const PrayerDayTimes computed = PrayerCalculation::compute(input, date);

    // Ramadan is judged by today's date at the stored place, not by the day being computed.
    // Computing a later day does not move the widget's flag ahead.
    writeSharedSuite(method, PrayerCalculation::isRamadan(EffectiveOffset::placeNow(m_store).date(),
                                                         input.hijriCorrection));

    DayClockTimes times;
    const std::array<QString, 6> texts = computed.inOrder();
    for (int p = 0; p < 6; ++p)
        times[p] = clockTextParts(texts[p]);

    // One object serves both steps. The reminder entries hold their own copies of its texts, so
    // filling in the athan texts afterwards cannot alter them.
    NotificationTranslation translation;
    DayHandOver out;
    out.year = year;
    out.month = month;
    out.day = day;
    out.weekday = weekday;
    out.reminders = reminderEntries(date, times, translation, reminderCount);

    translation.athanNotificationTexts(m_store->string(Keys::CityCountry.key), year, month, day, times);
    // Each row gives a prayer's name and its two messages, in the same order as times.
    const std::array<std::array<const QString *, 3>, 6> athan = {{
        {&translation.prayerFajr, &translation.msgFajr1, &translation.msgFajr2},
        {&translation.prayerSunrise, &translation.msgSunrise1, &translation.msgSunrise2},
        {&translation.prayerDhuhr, &translation.msgDhuhr1, &translation.msgDhuhr2},
        {&translation.prayerAsr, &translation.msgAsr1, &translation.msgAsr2},
        {&translation.prayerMaghrib, &translation.msgMaghrib1, &translation.msgMaghrib2},
        {&translation.prayerIshaa, &translation.msgIshaa1, &translation.msgIshaa2},
    }};
    // Copies the strings out, since translation ends with this call.
    for (int p = 0; p < 6; ++p)
        out.athans[p] = {*athan[p][0], *athan[p][1], *athan[p][2], times[p]};
    out.maxAlarmTitle = translation.maxAlarmTitle;
    out.msg1maxAlarm = translation.msg1maxAlarm;
    out.msg2maxAlarm = translation.msg2maxAlarm;
    return out;
}
