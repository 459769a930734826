#include "location/TimeZoneDstSettingsViewModel.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "platform/Clock.h"
#include "location/CitiesController.h"
#include "engine/DarkModeManager.h"
#include "engine/EffectiveOffset.h"
#include "location/HomeFunctions.h"
#include "location/LocationDataManager.h"
#include "location/ReverseGeocoder.h"
#include "location/StoredPlace.h"
#include "components/Theme.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "components/Routes.h"
#include "location/TimeZoneManually.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <cmath>

namespace {

const QString kUtcOffset = Keys::UtcOffset.key;
const QString kMode = Keys::UtcOffsetAuto.key;
const QString kFirstClickManual = Keys::FristClickManualTimeZone.key;
const QString kManualLabel = Keys::ManualTimeZoneString.key;
const QString kIsDst = Keys::IsDstOffset.key;

const QString kDetected = QStringLiteral(QT_TRID_NOOP("TIMEZONE_IS_DETECTED_AUTOMATICALLY"));
const QString kSetManually = QStringLiteral(QT_TRID_NOOP("SET_UTC_OFFSET_MANUALLY_BY_USING_THE_PREFERENCE_BELOW"));

} // namespace

TimeZoneDstSettingsViewModel::TimeZoneDstSettingsViewModel(QObject *parent)
    : QObject(parent)
    , m_utcDouble(new AppStorage(kUtcOffset, AppStorage::Double, 0.0, this))
    , m_utcOffsetAutoValue(new AppStorage(kMode, AppStorage::String, QString(), this))
    , m_isDstOffset(new AppStorage(kIsDst, AppStorage::Bool, false, this))
{
    if (SettingsStore *s = store())
        m_hijriCalendarValue = int(s->intValue(Keys::ValueDayHijri.key));
    // Changes made here, by the time-zone list pushed on top, or by anyone else.
    connect(m_utcDouble, &AppStorage::valueChanged, this, &TimeZoneDstSettingsViewModel::refreshFromStore);
    connect(m_utcOffsetAutoValue, &AppStorage::valueChanged, this, &TimeZoneDstSettingsViewModel::refreshFromStore);
    connect(m_isDstOffset, &AppStorage::valueChanged, this, &TimeZoneDstSettingsViewModel::refreshFromStore);
}

TimeZoneDstSettingsViewModel::~TimeZoneDstSettingsViewModel() = default;

SettingsStore *TimeZoneDstSettingsViewModel::store() const
{
    return SettingsStore::standard();
}

QString TimeZoneDstSettingsViewModel::currentOffsetText(double hours)
{
    if (!std::isfinite(hours))
        hours = 0.0;
    const QString prefix = hours >= 0 ? QStringLiteral("UTC+") : QStringLiteral("UTC");
    const bool whole = std::fmod(hours, 1.0) == 0.0;
    return prefix + QString::asprintf(whole ? "%.0f" : "%.1f", hours);
}

QString TimeZoneDstSettingsViewModel::hijriCalendarPage() const { return Routes::pageUrl(QStringLiteral("hijriCalendar")); }
QString TimeZoneDstSettingsViewModel::footerHijriView() const { return Routes::pageUrl(QStringLiteral("footerHijri")); }
QString TimeZoneDstSettingsViewModel::timeFormatPage() const { return Routes::pageUrl(QStringLiteral("timeFormat")); }

void TimeZoneDstSettingsViewModel::appear()
{
    SettingsStore &s = *store();
    DarkModeManager(&s).updateScheduledDarkMode();
    const Theme::Palette palette = Theme::palette(Keys::DarkLight.read(&s), Keys::LookCustomization.read(&s));
    m_textColor = palette.textColor;
    m_subTitleColor = palette.subTitleColor;
    m_backgroundColor = palette.backgroundColor;
    m_backgroundColorCard = palette.cardColor;
    emit colorsChanged();

    // The offset in force: in manual mode the daylight-saving hour is on top of the
    // stored offset, so both modes show what the prayer times are computed with.
    m_currentTimeOffset = currentOffsetText(EffectiveOffset::ofStoredPlace(&s));
    setSwitchesFromMode(s.string(kMode));
    m_hijriCalendarValue = int(s.intValue(Keys::ValueDayHijri.key));
    m_messageTime = s.string(Keys::TimeFormatValueMsg.key);

    CitiesController cities;
    m_city = s.string(Keys::CityCountry.key);
    m_timeZone = s.string(Keys::TimeZone.key);
    m_countryName = cities.getCountryName(s.string(Keys::CodeCountry.key));

    readDaylightSaving();
    setDaylightSavingTimeOnOff(s.boolValue(kIsDst));
    emit shownValuesChanged();
}

void TimeZoneDstSettingsViewModel::setSwitchesFromMode(const QString &mode)
{
    const bool automatic = mode == u"ON";
    setSelectedAutomaticSettings(automatic);
    setSelectedManualSettings(!automatic);
}

void TimeZoneDstSettingsViewModel::readDaylightSaving()
{
    const SettingsStore *s = store();
    // An automatic offset follows the place's zone, so the row says what that zone does
    // now, as the offset row beside it does; the stored flag is the manual switch's and
    // counts only in manual mode. A zone the system does not know has no summer time.
    bool on = s->boolValue(kIsDst);
    if (s->string(kMode) == u"ON") {
        const std::optional<QTimeZone> zone = EffectiveOffset::followedZone(s);
        on = zone && zone->isDaylightTime(Clock::instance().now());
    }
    m_daylightSavingTime = on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// --- The switches ------------------------------------------------------------------------

void TimeZoneDstSettingsViewModel::setSelectedAutomaticSettings(bool on)
{
    if (on == m_isSelectedAutomaticSettings)
        return;
    m_isSelectedAutomaticSettings = on;
    emit switchesChanged();
    automaticChanged(on);
}

void TimeZoneDstSettingsViewModel::setSelectedManualSettings(bool on)
{
    if (on == m_isSelectedManualSettings)
        return;
    m_isSelectedManualSettings = on;
    emit switchesChanged();
    manualChanged(on);
}

void TimeZoneDstSettingsViewModel::setDaylightSavingTimeOnOff(bool on)
{
    if (on == m_daylightSavingTimeOnOff)
        return;
    m_daylightSavingTimeOnOff = on;
    emit switchesChanged();
    daylightSavingChanged(on);
}

void TimeZoneDstSettingsViewModel::automaticChanged(bool on)
{
    SettingsStore &s = *store();
    if (on) {
        // Manual values were seeded since the last automatic offset: detect it again.
        // The end of the manual seeding and the mode are one commit; the offset detected
        // comes with the geocoder's answer.
        SettingsChanges automatic(s);
        if (s.intValue(kFirstClickManual) == 1) {
            detectOffset();
            automatic.setInt(kFirstClickManual, 0);
        }
        automatic.setString(kMode, QStringLiteral("ON"));
        s.write(automatic);
        setSelectedManualSettings(false);
        m_valueUTCOffsetAuto = QStringLiteral("ON");
        m_messageTimeZoneDetected = kDetected;
    } else {
        m_messageTimeZoneDetected = kSetManually;
        setSelectedAutomaticSettings(false);
        // The manual values are seeded from the automatic offset being left, so the
        // mode is stored after them.
        setSelectedManualSettings(true);
        s.setString(kMode, QStringLiteral("OFF"));
    }
    readDaylightSaving();
    emit shownValuesChanged();
}

void TimeZoneDstSettingsViewModel::manualChanged(bool on)
{
    SettingsStore &s = *store();
    if (on) {
        // The first switch to manual since the last automatic offset starts from what
        // is in force at the place now: its standard offset with the daylight-saving
        // switch on in summer, so the offset in force does not move.
        if (s.intValue(kFirstClickManual) == 0) {
            TimeZoneManually timeZoneManually(nullptr, &s);
            const double offset = timeZoneManually.updateMsgTimeZoneManually();
            // The seeded offset, its label, its summer switch and the manual mode they are
            // in force in are one commit: a start never finds the mode without them.
            SettingsChanges manual(s);
            manual.setDouble(kUtcOffset, offset);
            manual.setBool(kIsDst, timeZoneManually.daylightSaving());
            manual.setString(kManualLabel, timeZoneManually.msgTimeZoneManually());
            manual.setInt(kFirstClickManual, 1);
            manual.setString(kMode, QStringLiteral("OFF"));
            s.write(manual);
            // Stored first, so the switch's own action finds nothing to change.
            setDaylightSavingTimeOnOff(timeZoneManually.daylightSaving());
            HomeFunctions(&s).deleteAllOldAlarms();
        }
        setSelectedAutomaticSettings(false);
        setSelectedManualSettings(true);
        s.setString(kMode, QStringLiteral("OFF"));
        m_valueUTCOffsetAuto = QStringLiteral("OFF");
        m_messageTimeZoneDetected = kSetManually;
    } else {
        m_messageTimeZoneDetected = kDetected;
        s.setString(kMode, QStringLiteral("ON"));
        setSelectedAutomaticSettings(true);
        setSelectedManualSettings(false);
    }
    readDaylightSaving();
    emit shownValuesChanged();
}

void TimeZoneDstSettingsViewModel::daylightSavingChanged(bool on)
{
    SettingsStore &s = *store();
    const bool before = s.boolValue(kIsDst);
    s.setBool(kIsDst, on);
    readDaylightSaving();
    emit shownValuesChanged();
    // In manual mode the switch moves every prayer time by an hour.
    if (before != on)
        HomeFunctions(&s).deleteAllOldAlarms();
}

void TimeZoneDstSettingsViewModel::detectOffset()
{
    SettingsStore *s = store();
    // Without a place the times are computed for there is no position to look the zone up
    // at (latitude and longitude read 0 then): the next place chosen brings its own offset.
    if (!StoredPlace::computable(*s)) {
        // The offset manual mode left, when no place was ever chosen, gives way to the
        // device's zone.
        if (!StoredPlace::followDeviceZoneWithoutPlace(*s))
            qCInfo(lcLocation) << "No place is stored: its time zone is found when one is chosen.";
        HomeFunctions(s).deleteAllOldAlarms();
        return;
    }
    const double latitude = s->doubleValue(Keys::Latitude.key);
    const double longitude = s->doubleValue(Keys::Longitude.key);
    // The answer is kept by the store rather than by this screen: the user may leave
    // before it comes, and the offset and the re-arm request must still follow.
    QPointer<SettingsStore> target(s);
    ReverseGeocoder::create()->reverseGeocode(latitude, longitude, s,
        [target](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
        if (!target)
            return;
        // The user went back to a manual offset before the answer came: keep it.
        if (target->string(kMode) != u"ON")
            return;
        if (error) {
            qCWarning(lcLocation).noquote() << "Cannot find the time zone of the position:" << error->description;
        } else if (placemarks.isEmpty()) {
            qCInfo(lcLocation) << "No place found at the position; the UTC offset is unchanged.";
        } else {
            const std::optional<double> offset = placemarks.first().timeZone
                ? LocationDataManager::utcOffsetHours(*placemarks.first().timeZone)
                : std::nullopt;
            if (offset)
                target->setDouble(kUtcOffset, *offset);
            else
                qCInfo(lcLocation) << "No time zone found at the position; the UTC offset is unchanged.";
        }
        // After the result is stored; also without one, since the offset in force no
        // longer counts the manual daylight-saving hour.
        HomeFunctions(target.data()).deleteAllOldAlarms();
    });
}

void TimeZoneDstSettingsViewModel::refreshFromStore()
{
    SettingsStore &s = *store();
    m_currentTimeOffset = currentOffsetText(EffectiveOffset::ofStoredPlace(&s));
    setSwitchesFromMode(s.string(kMode));
    m_hijriCalendarValue = int(s.intValue(Keys::ValueDayHijri.key));
    m_messageTime = s.string(Keys::TimeFormatValueMsg.key);
    readDaylightSaving();
    emit shownValuesChanged();
}
