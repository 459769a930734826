/*
 * Carries out either answer to the question about the calculation settings after a change of
 * place. A reset gathers the default values and the place's method into one batch, writes it, and
 * then brings the corrected Hijri date up to date; keeping the settings touches only the
 * question's flag. Both end in finishChange(), which requests the new alarms and raises the flags
 * for the new place, so that step comes after the settings are stored.
 */
#include "location/CalculationSettingsReset.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "engine/hijri/HijriCorrection.h"
#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "platform/Clock.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "location/StoredPlace.h"

#include <QDebug>
#include <memory>

using PlaceKeys::key;

// The store is borrowed, not owned, and must outlive this object; null selects the shared one.
CalculationSettingsReset::CalculationSettingsReset(SettingsStore *store, const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

void CalculationSettingsReset::resetCalculationSettings(bool placeFromAutomaticSave)
{
    m_store->setBool(key(PlaceKeys::permissionAlertSettingParameters), false);
    m_store->setBool(key(PlaceKeys::alertSettingParameters), false);

    // The first-open values of these settings; the method follows the place again, and its
    // code is written with them in one commit.
    SettingsChanges reset(*m_store);
    reset.setInt(Keys::DefaultSettingsOnOff.key, 1);
    reset.setString(Keys::AlAsrJuristicMethod.key, QStringLiteral("SHAFII_MALIKI_HANBALI"));
    reset.setString(Keys::AlAsrJuristicMethodValue.key, QStringLiteral("shafii"));
    reset.setString(Keys::FajrIshaaTimeAdjustments.key, QStringLiteral("ANGLE_BASED_METHOD"));
    reset.setString(Keys::FajrIshaaTimeAdjustmentsValue.key, QStringLiteral("angleNight"));
    reset.setInt(Keys::EnablePrayerTimesAdjustment.key, 0);
    // One key per prayer time is formed from the prefix and the name, such as the prefix followed
    // by "Fajr", and each goes back to 0.
    for (const char *prayer : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"})
        reset.setInt(Keys::TimesAdjustment.prefix + QString::fromLatin1(prayer), 0);
    const auto cities = m_citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                                       : std::make_unique<CitiesController>(m_citiesDatabasePath);
    // The method joins the same batch before the write, so the defaults are never stored beside
    // the previous place's method.
    PlaceCalculationMethod::addForPlace(reset, *cities);
    m_store->write(reset);
    // With the corrected date's texts, which the prayer list's header shows.
    if (!HijriCorrection::apply(Clock::instance().now(), 0, m_store)) {
        // When no correction could be applied, the three stored date texts are removed and the day
        // value is set to 0, so that nothing from an earlier correction stays on show.
        for (const QString &text : {Keys::DayHijriNumberPrayerList.key, Keys::MonthHijriNumberPrayerList.key,
                                    Keys::YearHijriNumberList.key})
            m_store->remove(text);
        m_store->setInt(Keys::ValueDayHijri.key, 0);
    }

    finishChange(placeFromAutomaticSave);
}

void CalculationSettingsReset::keepCalculationSettings(bool placeFromAutomaticSave)
{
    // Unlike the reset, this leaves permissionAlertSettingParameters as it is, which lets the
    // question come up again at a later change of place.
    m_store->setBool(key(PlaceKeys::alertSettingParameters), false);
    finishChange(placeFromAutomaticSave);
}

// The argument decides only whether the log line is printed; the steps after it run for both kinds
// of save.
void CalculationSettingsReset::finishChange(bool placeFromAutomaticSave)
{
    StoredPlace place(m_store);
    // The old alarms stay armed until the save replaces them in one write.
    if (!placeFromAutomaticSave)
        qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    m_store->setInt(key(PlaceKeys::saveAlarmState), 1);
    place.switchOnPersistentNotificationFirstTime();
    place.raiseNewPlaceFlags();
}
