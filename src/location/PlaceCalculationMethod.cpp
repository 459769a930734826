#include "location/PlaceCalculationMethod.h"
#include "platform/SettingsKeys.h"

#include "engine/DefaultCalculationMethod.h"
#include "engine/SettingsManager.h"
#include "location/CitiesController.h"
#include "platform/SettingsStore.h"
#include "prayer_calc/tptl.h"

namespace {

bool methodIndexInTable(qint64 index)
{
    return index >= 0 && index < SettingsManager::kMethodCount;
}

} // namespace

PlaceMethod PlaceCalculationMethod::choose(const SettingsStore &store, CitiesController &cities)
{
    const qint64 index = store.intValue(Keys::PrayerTimesCalculationMethodValueInteger.key);
    if (store.intValue(Keys::DefaultSettingsOnOff.key) == 0 && methodIndexInTable(index)) {
        PlaceMethod method;
        method.code = SettingsManager::calculationMethodCode(int(index));
        method.followsPlace = false;
        return method;
    }
    return placesOwn(store, cities);
}

PlaceMethod PlaceCalculationMethod::placesOwn(const SettingsStore &store, CitiesController &cities)
{
    PlaceMethod method;
    const QString city = store.string(Keys::CityCountry.key);
    const QString country = store.string(Keys::CodeCountry.key);
    // By the place's row, so the language the place was searched in does not matter.
    method.code = cities.getCalcMethodOfPlace(city, country, store.doubleValue(Keys::Latitude.key),
                                              store.doubleValue(Keys::Longitude.key));
    method.lookupFailed = cities.lastQueryFailed();
    if (method.code.isEmpty() && !method.lookupFailed) {
        method.code = cities.getCalcMethodUseCountries(country);
        method.lookupFailed = cities.lastQueryFailed();
    }
    if (method.lookupFailed)
        method.code = store.string(Keys::MethodCalculUsedDb.key);
    return method;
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
