#include "location/PlaceCalculationMethod.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "engine/DefaultCalculationMethod.h"
#include "engine/SettingsManager.h"
#include "location/CitiesController.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "prayer_calc/tptl.h"

#include <QDebug>
#include <initializer_list>
#include <optional>

namespace {

bool methodIndexInTable(qint64 index)
{
    return index >= 0 && index < SettingsManager::kMethodCount;
}

bool indexHasCode(qint64 index, const QString &code)
{
    return methodIndexInTable(index)
        && SettingsManager::calculationMethodCode(int(index)).compare(code, Qt::CaseInsensitive) == 0;
}

// The switch as its writers write it: 0 (a method chosen by hand) or 1 (the place's own).
std::optional<qint64> storedSwitch(const SettingsChanges &store)
{
    const QString &key = Keys::DefaultSettingsOnOff.key;
    if (store.kind(key) != SettingsStore::Kind::Int)
        return std::nullopt;
    const qint64 value = store.intValue(key);
    return value == 0 || value == 1 ? std::optional<qint64>(value) : std::nullopt;
}

// An index of the method list, as the list writes it.
std::optional<qint64> storedIndex(const SettingsChanges &store)
{
    const QString &key = Keys::PrayerTimesCalculationMethodValueInteger.key;
    if (store.kind(key) != SettingsStore::Kind::Int || !methodIndexInTable(store.intValue(key)))
        return std::nullopt;
    return store.intValue(key);
}

// The index of a method's name as the method list stores it, exactly.
std::optional<int> indexOfMethodName(const QString &name)
{
    for (int index = 0; index < SettingsManager::kMethodCount; ++index) {
        if (DefaultCalculationMethod::displayName(index) == name)
            return index;
    }
    return std::nullopt;
}

// The index whose name the stored name is, when it is one of the list's; a name lost, of
// another kind, or garbled is none.
std::optional<int> storedNameIndex(const SettingsChanges &store)
{
    const QString &key = Keys::PrayerTimesCalculationMethod.key;
    if (store.kind(key) != SettingsStore::Kind::String)
        return std::nullopt;
    return indexOfMethodName(store.string(key));
}

// The index that computes with `code`: the one kept beside it when it does (two indices
// may share a code), else the first.
std::optional<int> indexOfCode(const QString &code, std::initializer_list<std::optional<qint64>> kept)
{
    for (const std::optional<qint64> &index : kept) {
        if (index && indexHasCode(*index, code))
            return int(*index);
    }
    for (int index = 0; index < SettingsManager::kMethodCount; ++index) {
        if (indexHasCode(index, code))
            return index;
    }
    return std::nullopt;
}

} // namespace

PlaceMethod PlaceCalculationMethod::choose(const SettingsStore &store, CitiesController &cities)
{
    return choose(SettingsChanges(store), cities);
}

PlaceMethod PlaceCalculationMethod::choose(const SettingsChanges &settings, CitiesController &cities)
{
    // A lost index would read 0, the Egyptian method: only one that is there is believed.
    const std::optional<qint64> index = storedIndex(settings);
    if (storedSwitch(settings) == 0 && index) {
        PlaceMethod method;
        method.code = SettingsManager::calculationMethodCode(int(*index));
        method.followsPlace = false;
        return method;
    }
    return placesOwn(settings, cities);
}

PlaceMethod PlaceCalculationMethod::placesOwn(const SettingsChanges &settings, CitiesController &cities)
{
    PlaceMethod method;
    const QString city = settings.string(Keys::CityCountry.key);
    const QString country = settings.string(Keys::CodeCountry.key);
    // By the place's row, so the language the place was searched in does not matter.
    method.code = cities.getCalcMethodOfPlace(city, country, settings.doubleValue(Keys::Latitude.key),
                                              settings.doubleValue(Keys::Longitude.key));
    method.lookupFailed = cities.lastQueryFailed();
    if (method.code.isEmpty() && !method.lookupFailed) {
        method.code = cities.getCalcMethodUseCountries(country);
        method.lookupFailed = cities.lastQueryFailed();
    }
    if (method.lookupFailed)
        method.code = settings.string(Keys::MethodCalculUsedDb.key);
    return method;
}

PlaceMethod PlaceCalculationMethod::storeForPlace(SettingsStore &store, CitiesController &cities)
{
    SettingsChanges changes(store);
    const PlaceMethod method = addForPlace(changes, cities);
    store.write(changes);
    return method;
}

PlaceMethod PlaceCalculationMethod::addForPlace(SettingsChanges &changes, CitiesController &cities)
{
    const PlaceMethod method = choose(changes, cities);
    // A database that cannot be read says nothing of the place: what is stored stays as it
    // is, whatever it holds.
    if (method.lookupFailed)
        return method;
    const QString &key = Keys::MethodCalculUsedDb.key;
    if (changes.kind(key) != SettingsStore::Kind::String || changes.string(key) != method.code) {
        const QString which = method.code.isEmpty() ? QStringLiteral("the library's default method")
                                                    : QStringLiteral("the method \"%1\"").arg(method.code);
        qCInfo(lcSettings).noquote() << QStringLiteral("The times of %1 are computed with %2%3.")
                                            .arg(changes.string(Keys::CityCountry.key), which,
                                                 method.followsPlace ? QString() : QStringLiteral(", chosen by hand"));
        changes.setString(key, method.code);
    }
    return method;
}

bool PlaceCalculationMethod::holdsMethodCode(const SettingsStore &store)
{
    const QString &key = Keys::MethodCalculUsedDb.key;
    if (store.kind(key) != SettingsStore::Kind::String)
        return false;
    const QString code = store.string(key);
    return code.isEmpty() || indexOfCode(code, {}).has_value();
}

void PlaceCalculationMethod::settleAtStart(SettingsChanges &settings, CitiesController &cities, bool placeKnown)
{
    settleChoice(settings, cities, placeKnown);
    // The method the times are computed with follows, in the same commit: the place's own
    // (which a kill between a new place and its method, in an earlier version, left
    // another's) or the one chosen by hand. The place's own is known only of a whole place.
    if (placeKnown || (storedSwitch(settings) == 0 && storedIndex(settings)))
        addForPlace(settings, cities);
}

void PlaceCalculationMethod::settleChoice(SettingsChanges &settings, CitiesController &cities, bool placeKnown)
{
    const QString &switchKey = Keys::DefaultSettingsOnOff.key;
    const QString &indexKey = Keys::PrayerTimesCalculationMethodValueInteger.key;
    const QString &usedKey = Keys::MethodCalculUsedDb.key;
    const QString &nameKey = Keys::PrayerTimesCalculationMethod.key;
    const std::optional<qint64> switchValue = storedSwitch(settings);
    const bool switchKept = switchValue.has_value();
    if (switchValue == 1)
        return; // the place's own, chosen again from the place
    const std::optional<qint64> index = storedIndex(settings);
    const std::optional<int> named = storedNameIndex(settings);
    if (switchKept && index) {
        // Chosen by hand, and which one is kept. The calculation screen shows the stored
        // name and the method list ticks by it, so a name lost or garbled beside the index
        // is the index's again; a name of another method is left as it is.
        if (!named) {
            const QString name = DefaultCalculationMethod::displayName(int(*index));
            settings.setString(nameKey, name);
            qCInfo(lcSettings).noquote()
                << QStringLiteral("The settings file lost the name of the method chosen by hand: it is %1 (%2) again.")
                       .arg(name, SettingsManager::calculationMethodCode(int(*index)));
        }
        return;
    }

    // A code that is no method says nothing of the one the user had.
    const std::optional<QString> used = holdsMethodCode(settings.store()) && !settings.string(usedKey).isEmpty()
                                            ? settings.stringValue(usedKey)
                                            : std::nullopt;
    std::optional<int> chosen;
    if (used) {
        // Without the switch, the method last used tells a choice by hand only where the
        // place's own is another; a lookup that failed tells nothing, and the method last
        // used is computed with all the same.
        bool byHand = switchKept;
        if (!switchKept && placeKnown) {
            const PlaceMethod own = placesOwn(settings, cities);
            byHand = !own.lookupFailed && own.code.compare(*used, Qt::CaseInsensitive) != 0;
        }
        if (byHand)
            chosen = indexOfCode(*used, {index, named ? std::optional<qint64>(*named) : std::nullopt});
    } else if (switchKept) {
        // The switch says "by hand" and the index is lost or unreadable: the name kept
        // with it names the same method.
        chosen = named;
    }

    if (chosen) {
        // Every key of the choice, as the method list writes them: the screens read the
        // name and the list ticks by it. The code that computes follows from them.
        if (!switchKept)
            settings.setInt(switchKey, 0);
        if (index != qint64(*chosen))
            settings.setInt(indexKey, *chosen);
        settings.setString(nameKey, DefaultCalculationMethod::displayName(*chosen));
        qCInfo(lcSettings).noquote()
            << QStringLiteral("The settings file kept the method chosen by hand in part: it is %1 (%2) again.")
                   .arg(DefaultCalculationMethod::displayName(*chosen),
                        SettingsManager::calculationMethodCode(*chosen));
    } else {
        settings.setInt(switchKey, 1);
        qCInfo(lcSettings).noquote() << (switchKept
            ? QStringLiteral("The settings file lost which method was chosen by hand: the place's own is "
                             "followed again.")
            : QStringLiteral("The settings file lost whether a method was chosen by hand, and nothing kept "
                             "tells one: the place's own is followed."));
    }
}

QString PlaceCalculationMethod::methodName(const QString &code, const SettingsStore &store)
{
    const auto hasCode = [](qint64 index, const QString &wanted) {
        return methodIndexInTable(index)
            && SettingsManager::calculationMethodCode(int(index)).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    if (!code.isEmpty()) {
        const qint64 stored = store.intValue(Keys::PrayerTimesCalculationMethodValueInteger.key);
        if (hasCode(stored, code))
            return DefaultCalculationMethod::displayName(int(stored));
        for (int index = 0; index < SettingsManager::kMethodCount; ++index) {
            if (hasCode(index, code))
                return DefaultCalculationMethod::displayName(index);
        }
    }
    const QString fallback =
        QString::fromLatin1(tptl::kDefaultMethodCode.data(), qsizetype(tptl::kDefaultMethodCode.size()));
    for (int index = 0; index < SettingsManager::kMethodCount; ++index) {
        if (hasCode(index, fallback))
            return DefaultCalculationMethod::displayName(index);
    }
    return fallback;
}
