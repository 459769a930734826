/*
 * Judges which settings of the stored place are usable and works out values for the lost ones. One
 * set of rules, keyed by setting name, decides whether a value counts as held; the list of missing
 * keys and the rebuilding both rest on it. Rebuilding needs valid coordinates, fills gaps from the
 * cities row at them and then derives a lost offset from the zone or the hand-set label. It writes
 * nothing itself: the caller gets the writes, or nullopt when a needed value cannot be recovered.
 */
#include "location/PlaceRecord.h"

#include "location/Cities.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "location/StoredPlace.h"
#include "location/TimeZoneManually.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"

#include <cmath>
#include <initializer_list>

using PlaceKeys::key;

namespace {

// Metres: the ocean's deepest point, and the edge of space (a fix taken in flight stays a
// place).
constexpr double kLowestAltitude = -11000.0;
constexpr double kHighestAltitude = 100000.0;

bool isOneOf(const QString &text, std::initializer_list<const char *> values)
{
    for (const char *value : values) {
        if (text == QLatin1String(value))
            return true;
    }
    return false;
}

// The row's name in the column the place was searched in, as the city search lists it.
QString nameOfRow(const Cities &row, const SettingsStore &store)
{
    // Any column but the Arabic and French ones gives the default name, and so does a row whose
    // name in the chosen column is empty.
    const QString column = store.string(Keys::KeyDetectedLanguage.key);
    const QString name = column == u"city_name_ar" ? row.city_name_ar
                         : column == u"city_name_fr" ? row.city_name_fr
                                                     : row.city_name;
    return name.isEmpty() ? row.city_name : name;
}

} // namespace

bool PlaceRecord::holds(const SettingsStore &store, const QString &key)
{
    return holdsAs(store, key, key);
}

// storeKey says where the value lies and name whose rule it must pass, so a copy filed under
// another key is judged like the original.
bool PlaceRecord::holdsAs(const SettingsStore &store, const QString &storeKey, const QString &name)
{
    using namespace PlaceKeys;
    const SettingsStore::Kind kind = store.kind(storeKey);
    if (kind == SettingsStore::Kind::None)
        return false;
    const auto numberWithin = [&](double low, double high) {
        if (kind != SettingsStore::Kind::Int && kind != SettingsStore::Kind::Double)
            return false;
        const double value = store.doubleValue(storeKey);
        return std::isfinite(value) && value >= low && value <= high;
    };
    const auto textOneOf = [&](std::initializer_list<const char *> values) {
        return kind == SettingsStore::Kind::String && isOneOf(store.string(storeKey), values);
    };

    if (name == key(PlaceKeys::latitude))
        return PrayerCalculation::storedCoordinate(store, storeKey, 90.0).has_value();
    if (name == key(PlaceKeys::longitude))
        return PrayerCalculation::storedCoordinate(store, storeKey, 180.0).has_value();
    if (name == key(PlaceKeys::altitude))
        return numberWithin(kLowestAltitude, kHighestAltitude);
    if (name == key(utcOffset))
        return numberWithin(EffectiveOffset::kMinHours, EffectiveOffset::kMaxHours);
    if (name == key(isDstOffset))
        return kind == SettingsStore::Kind::Bool
            || (kind == SettingsStore::Kind::Int && (store.intValue(storeKey) == 0 || store.intValue(storeKey) == 1));
    if (name == key(PlaceKeys::timeZone)) {
        if (kind != SettingsStore::Kind::String)
            return false;
        const QString zone = store.string(storeKey);
        if (!zone.isEmpty())
            return ZoneDatabase::holds(zone);
        // No zone is a value only where no zone is followed: before any place, beside an
        // offset set by hand, or in a recent place's slot, filed as the place then was.
        // Beside a stored place whose offset follows its zone it is lost: its summer time
        // would not be followed.
        const bool placeStored = store.contains(key(PlaceKeys::latitude)) && store.contains(key(PlaceKeys::longitude));
        // With coordinates stored and the mode "ON", an empty zone under its own key is lost; the
        // same empty text under another key, or with "OFF", is held. offsetMode() comes back to
        // these rules only for the mode key, so the two do not call each other endlessly.
        return storeKey != name || !placeStored || offsetMode(store) == u"OFF";
    }
    if (name == key(utcOffsetAuto))
        return textOneOf({"ON", "OFF"});
    if (name == key(locationMode))
        return textOneOf({PlaceValues::automatically, PlaceValues::manually});
    if (name == key(imagePosition))
        return textOneOf({PlaceValues::imageLocation, PlaceValues::imagePushPin});
    if (name == key(kindLocation))
        return textOneOf({PlaceValues::kindAutomatic, PlaceValues::kindManual, PlaceValues::kindRecent});
    if (name == key(manualTimeZoneString))
        return kind == SettingsStore::Kind::String && TimeZoneManually::hoursOfLabel(store.string(storeKey)).has_value();
    // An empty text is held too, so an empty city name does not make the city key missing.
    if (name == key(cityCountry) || name == key(codeCountry))
        return kind == SettingsStore::Kind::String;
    return true;
}

QStringList PlaceRecord::missingKeys(const SettingsStore &store)
{
    using namespace PlaceKeys;
    // The kind of place, the offset mode and the hand-set label are not asked for: losing them
    // alone reports nothing here.
    QStringList missing;
    for (const char *name : {PlaceKeys::latitude, PlaceKeys::longitude, cityCountry, codeCountry, PlaceKeys::altitude,
                             PlaceKeys::timeZone, utcOffset, locationMode, imagePosition}) {
        if (!holds(store, key(name)))
            missing << key(name);
    }
    // The summer time flag is required only beside an offset set by hand; with "ON" its loss is
    // not reported.
    if (offsetMode(store) == u"OFF" && !holds(store, key(isDstOffset)))
        missing << key(isDstOffset);
    return missing;
}

bool PlaceRecord::everStored(const SettingsStore &store)
{
    using namespace PlaceKeys;
    // Presence is enough, valid or not: a garbled latitude still tells that a place was stored.
    for (const char *name : {PlaceKeys::latitude, PlaceKeys::longitude, PlaceKeys::altitude, kindLocation}) {
        if (store.contains(key(name)))
            return true;
    }
    return store.boolValue(key(iUseLocation));
}

QString PlaceRecord::offsetMode(const SettingsStore &store)
{
    const QString mode = store.string(key(PlaceKeys::utcOffsetAuto));
    if (holds(store, key(PlaceKeys::utcOffsetAuto)))
        return mode;
    // A lost or garbled mode is inferred from the manual time zone setting: 1 gives "OFF", any
    // other value "ON".
    return store.intValue(Keys::FristClickManualTimeZone.key) == 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
}

std::optional<PlaceRecord::Writes> PlaceRecord::rebuilt(const SettingsStore &store, CitiesController &cities)
{
    using namespace PlaceKeys;
    // Asks the store, which stays unchanged throughout, so a value already put into writes still
    // counts as lost afterwards.
    const auto lost = [&store](const char *name) { return !holds(store, key(name)); };
    if (lost(PlaceKeys::latitude) || lost(PlaceKeys::longitude))
        return std::nullopt;

    Writes writes;
    const auto put = [&](const char *name, const QVariant &value) {
        if (lost(name))
            writes.append({key(name), value});
    };
    const QString mode = offsetMode(store);
    // For a whole place only a lost offset mode is filled in, and the database is not asked.
    if (whole(store)) {
        put(utcOffsetAuto, mode);
        return writes;
    }

    const double latitude = store.doubleValue(key(PlaceKeys::latitude));
    const double longitude = store.doubleValue(key(PlaceKeys::longitude));

    // A database that cannot be read has no row: what needs one is not rebuilt.
    const std::optional<Cities> row = cities.cityAt(latitude, longitude);

    QString placeMode = store.string(key(locationMode));
    if (lost(locationMode)) {
        // A place at exactly a row's coordinates was chosen from the database.
        if (!row)
            return std::nullopt;
        placeMode = QString::fromLatin1(PlaceValues::manually);
    }
    const bool automatic = placeMode == QLatin1String(PlaceValues::automatically);
    QString zone = store.string(key(PlaceKeys::timeZone));
    // The row fills gaps only of a place that is not automatic. An automatic place that lost one
    // of these four values gets nothing rebuilt, even if its coordinates match a row.
    if (row && !automatic) {
        put(cityCountry, nameOfRow(*row, store));
        put(codeCountry, row->country_code);
        put(PlaceKeys::altitude, qint64(row->altitude));
        put(PlaceKeys::timeZone, row->timezone);
        // put() does not change the store, so the zone just recovered is carried by hand to the
        // offset below.
        if (lost(PlaceKeys::timeZone))
            zone = row->timezone;
    } else if (lost(cityCountry) || lost(codeCountry) || lost(PlaceKeys::altitude) || lost(PlaceKeys::timeZone)) {
        return std::nullopt;
    }
    put(locationMode, placeMode);
    put(imagePosition, QString::fromLatin1(automatic ? PlaceValues::imageLocation : PlaceValues::imagePushPin));
    put(kindLocation, QString::fromLatin1(automatic ? PlaceValues::kindAutomatic
                                          : row       ? PlaceValues::kindManual
                                                      : PlaceValues::kindRecent));

    put(utcOffsetAuto, mode);
    const std::optional<Offset> offset = rebuiltOffset(
        store, zone, row, lost(utcOffset) ? std::nullopt : std::optional<double>(store.doubleValue(key(utcOffset))),
        lost(isDstOffset) ? std::nullopt : std::optional<bool>(store.boolValue(key(isDstOffset))));
    if (!offset)
        return std::nullopt;
    put(utcOffset, offset->hours);
    put(isDstOffset, offset->daylightSaving);
    // The label is made from the hours settled above, kept or rebuilt, so a recovered label agrees
    // with the offset.
    if (mode == u"OFF")
        put(manualTimeZoneString, TimeZoneManually::label(offset->hours.toDouble()));
    return writes;
}

// Kept hours come first; failing them, "ON" takes the zone's offset, while "OFF" takes the label
// and last the starting value for the zone. With "OFF", the hours lost and a label that reads as
// 3, the result is 3 even if the zone gives 2. The flag is settled separately, so a kept flag
// survives beside rebuilt hours.
std::optional<PlaceRecord::Offset> PlaceRecord::rebuiltOffset(const SettingsStore &store, const QString &zone,
                                                              const std::optional<Cities> &row,
                                                              std::optional<double> keptHours,
                                                              std::optional<bool> keptDaylightSaving)
{
    Offset offset;
    if (offsetMode(store) == u"ON") {
        if (keptHours)
            offset.hours = *keptHours;
        else if (const std::optional<QVariant> hours = zoneOffsetNow(zone, row))
            offset.hours = *hours;
        else
            return std::nullopt;
        offset.daylightSaving =
            keptDaylightSaving.value_or(LocationDataManager::isDaylightSavingTime(zone) == 1);
        return offset;
    }
    // Lost hours enter as 0.0, but start.offset is used only when neither hours nor label were
    // kept, and the check below then demands a known zone.
    const TimeZoneManually::Start start = TimeZoneManually::startFor(
        zone, keptHours.value_or(0.0), keptDaylightSaving.value_or(false), QStringLiteral("OFF"));
    const std::optional<double> labelled =
        TimeZoneManually::hoursOfLabel(store.string(key(PlaceKeys::manualTimeZoneString)));
    // Without a zone the system knows, a lost hand-set offset has nothing to come back from.
    if (!keptHours && !labelled && !EffectiveOffset::followedZone(zone, QStringLiteral("ON")))
        return std::nullopt;
    offset.hours = keptHours ? *keptHours : labelled.value_or(start.offset);
    offset.daylightSaving = keptDaylightSaving.value_or(start.daylightSaving);
    return offset;
}

// The row's offset is used only when its zone is the one asked for, so a stored zone other than
// the row's does not get a foreign offset. The result is a double from the first source and a
// whole number from the row; the offset rule accepts both kinds.
std::optional<QVariant> PlaceRecord::zoneOffsetNow(const QString &zone, const std::optional<Cities> &row)
{
    if (const std::optional<double> hours = LocationDataManager::utcOffsetHours(zone))
        return QVariant(*hours);
    if (row && zone == row->timezone)
        return QVariant(qint64(row->utc_offset));
    return std::nullopt;
}
