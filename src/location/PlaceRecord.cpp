#include "location/PlaceRecord.h"

#include "location/Cities.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "location/StoredPlace.h"
#include "location/TimeZoneManually.h"
#include "engine/EffectiveOffset.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

using PlaceKeys::key;

namespace {

// The offset mode as the place's readers take it: "ON" unless set by hand. One that a
// damage took is "ON" again (its first-open value), unless the manual offset had been
// seeded and not left since ("frist_click_manual_time_zone" 1): the mode was "OFF".
QString offsetModeOf(const SettingsStore &store)
{
    if (const std::optional<QString> mode = store.stringValue(key(PlaceKeys::utcOffsetAuto)))
        return *mode == u"OFF" ? QStringLiteral("OFF") : QStringLiteral("ON");
    return store.intValue(Keys::FristClickManualTimeZone.key) == 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
}

// The row's name in the column the place was searched in, as the city search lists it.
QString nameOfRow(const Cities &row, const SettingsStore &store)
{
    const QString column = store.string(Keys::KeyDetectedLanguage.key);
    const QString name = column == u"city_name_ar" ? row.city_name_ar
                         : column == u"city_name_fr" ? row.city_name_fr
                                                     : row.city_name;
    return name.isEmpty() ? row.city_name : name;
}

} // namespace

QStringList PlaceRecord::missingKeys(const SettingsStore &store)
{
    using namespace PlaceKeys;
    QStringList missing;
    for (const char *name : {PlaceKeys::latitude, PlaceKeys::longitude, cityCountry, codeCountry, PlaceKeys::altitude,
                             PlaceKeys::timeZone, utcOffset, locationMode, imagePosition}) {
        if (!store.contains(key(name)))
            missing << key(name);
    }
    if (store.string(key(utcOffsetAuto)) == u"OFF" && !store.contains(key(isDstOffset)))
        missing << key(isDstOffset);
    return missing;
}

std::optional<PlaceRecord::Writes> PlaceRecord::rebuilt(const SettingsStore &store, CitiesController &cities)
{
    using namespace PlaceKeys;
    const auto lost = [&store](const char *name) { return !store.contains(key(name)); };
    if (lost(PlaceKeys::latitude) || lost(PlaceKeys::longitude))
        return std::nullopt;
    // The offset mode is the first-open default's too, which the start writes again when it
    // is lost; it is the place's only when it was hand-set.
    if (whole(store) && !(lost(utcOffsetAuto) && offsetModeOf(store) == u"OFF"))
        return Writes{};

    const double latitude = store.doubleValue(key(PlaceKeys::latitude));
    const double longitude = store.doubleValue(key(PlaceKeys::longitude));
    // A database that cannot be read has no row: what needs one is not rebuilt.
    const std::optional<Cities> row = cities.cityAt(latitude, longitude);

    Writes writes;
    const auto put = [&](const char *name, const QVariant &value) {
        if (lost(name))
            writes.append({key(name), value});
    };

    QString mode = store.string(key(locationMode));
    if (lost(locationMode)) {
        // A place at exactly a row's coordinates was chosen from the database.
        if (!row)
            return std::nullopt;
        mode = QString::fromLatin1(PlaceValues::manually);
    }
    const bool automatic = mode == QLatin1String(PlaceValues::automatically);
    QString zone = store.string(key(PlaceKeys::timeZone));
    if (row && !automatic) {
        put(cityCountry, nameOfRow(*row, store));
        put(codeCountry, row->country_code);
        put(PlaceKeys::altitude, qint64(row->altitude));
        put(PlaceKeys::timeZone, row->timezone);
        if (lost(PlaceKeys::timeZone))
            zone = row->timezone;
    } else if (lost(cityCountry) || lost(codeCountry) || lost(PlaceKeys::altitude) || lost(PlaceKeys::timeZone)) {
        return std::nullopt;
    }
    put(locationMode, mode);
    put(imagePosition, QString::fromLatin1(automatic ? PlaceValues::imageLocation : PlaceValues::imagePushPin));
    put(kindLocation, QString::fromLatin1(automatic ? PlaceValues::kindAutomatic
                                          : row       ? PlaceValues::kindManual
                                                      : PlaceValues::kindRecent));

    const QString offsetMode = offsetModeOf(store);
    put(utcOffsetAuto, offsetMode);
    if (offsetMode == u"ON") {
        if (const std::optional<QVariant> offset = zoneOffsetNow(zone, row))
            put(utcOffset, *offset);
        else if (lost(utcOffset))
            return std::nullopt;
        put(isDstOffset, LocationDataManager::isDaylightSavingTime(zone) == 1);
    } else {
        const TimeZoneManually::Start start =
            TimeZoneManually::startFor(zone, store.doubleValue(key(utcOffset)), store.boolValue(key(isDstOffset)),
                                       offsetMode);
        const std::optional<double> labelled =
            TimeZoneManually::hoursOfLabel(store.string(key(manualTimeZoneString)));
        // Without a zone the system knows, a lost hand-set offset has nothing to come
        // back from.
        if (lost(utcOffset) && !labelled && !EffectiveOffset::followedZone(zone, QStringLiteral("ON")))
            return std::nullopt;
        const double offset = lost(utcOffset) ? labelled.value_or(start.offset) : store.doubleValue(key(utcOffset));
        put(utcOffset, offset);
        put(isDstOffset, start.daylightSaving);
        put(manualTimeZoneString, TimeZoneManually::label(offset));
    }
    return writes;
}

std::optional<QVariant> PlaceRecord::zoneOffsetNow(const QString &zone, const std::optional<Cities> &row)
{
    if (const std::optional<double> hours = LocationDataManager::utcOffsetHours(zone))
        return QVariant(*hours);
    if (row && zone == row->timezone)
        return QVariant(qint64(row->utc_offset));
    return std::nullopt;
}
