#include "settings/PrayerTimesCalculationViewModel.h"
#include "platform/LogCategories.h"

#include "location/CitiesController.h"
#include "location/HomeFunctions.h"
#include "location/PlaceCalculationMethod.h"
#include "platform/AppStorage.h"
#include "settings/CalculationChange.h"
#include "settings/SettingsScreenKeys.h"

#include <QDebug>

using namespace SettingsScreenKeys;

PrayerTimesCalculationViewModel::PrayerTimesCalculationViewModel(QObject *parent)
    : QObject(parent)
    , m_onOff(new AppStorage(DefaultSettingsOnOff, this))
    , m_method(new AppStorage(CalculationMethod, this))
    , m_asr(new AppStorage(AsrMethod, this))
    , m_highLatitude(new AppStorage(HighLatitudeRule, this))
{
    for (AppStorage *binding : {m_onOff, m_method, m_asr, m_highLatitude})
        connect(binding, &AppStorage::valueChanged, this, &PrayerTimesCalculationViewModel::storedChanged);
    // A method chosen elsewhere while default settings are on is put back to the place's.
    connect(m_method, &AppStorage::valueChanged, this, &PrayerTimesCalculationViewModel::saveDefaultMethod);
}

bool PrayerTimesCalculationViewModel::methodRowsOpen() const
{
    return m_onOff->toInt() == 0;
}

QString PrayerTimesCalculationViewModel::methodName() const
{
    return CalculationMethod.exists() ? m_method->toString() : QString::fromLatin1(kDefaultMethodName);
}

QString PrayerTimesCalculationViewModel::methodLine() const
{
    return QStringLiteral("Method:") + methodName();
}

QString PrayerTimesCalculationViewModel::asrLine() const
{
    return QStringLiteral("Madhhab : ") + m_asr->toString();
}

QString PrayerTimesCalculationViewModel::asrKey() const
{
    return m_asr->toString();
}

QString PrayerTimesCalculationViewModel::highLatitudeLine() const
{
    return m_highLatitude->toString();
}

void PrayerTimesCalculationViewModel::saveDefaultMethod()
{
    const QString method = HomeFunctions().saveDefaultCalculationMethod();
    qCInfo(lcSettings).noquote() << QStringLiteral("Default calculation method: ") + method;
}

void PrayerTimesCalculationViewModel::appear()
{
    saveDefaultMethod();
    // Showing the screen sets the switch to the stored state without counting as a
    // flip: nothing is re-armed or rewritten by merely looking.
    const bool on = m_onOff->toInt() == 1;
    if (m_defaultSettings != on) {
        m_defaultSettings = on;
        emit defaultSettingsChanged();
    }
    // Default settings compute Asr with Shafii; a pair left otherwise is put right once.
    if (on && (AsrMethod.read() != QLatin1String("SHAFII_MALIKI_HANBALI") || AsrMethodValue.read() != QLatin1String("shafii"))) {
        SettingsChanges shafii(*SettingsStore::standard());
        AsrMethod.write(QStringLiteral("SHAFII_MALIKI_HANBALI"), shafii);
        AsrMethodValue.write(QStringLiteral("shafii"), shafii);
        SettingsStore::standard()->write(shafii);
        requestRearmAfterCalculationChange();
    }
}

void PrayerTimesCalculationViewModel::setDefaultSettings(bool on)
{
    if (m_defaultSettings == on)
        return;
    m_defaultSettings = on;
    emit defaultSettingsChanged();
    // The switch decides which method the times are computed with: it is written with that
    // method's code (and, turned on, with Shafii and the place's method shown by name) in
    // one commit, so the file never holds the switch beside the other choice's method.
    SettingsStore &store = *SettingsStore::standard();
    SettingsChanges choice(store);
    if (on) {
        DefaultSettingsOnOff.write(1, choice);
        AsrMethod.write(QStringLiteral("SHAFII_MALIKI_HANBALI"), choice);
        AsrMethodValue.write(QStringLiteral("shafii"), choice);
    } else {
        ManualChange.write(true, choice);
        DefaultSettingsOnOff.write(0, choice);
    }
    const QString method = HomeFunctions().saveDefaultCalculationMethod(choice);
    qCInfo(lcSettings).noquote() << QStringLiteral("Default calculation method: ") + method;
    PlaceCalculationMethod::addForPlace(choice, CitiesController::sharedCitiesController());
    store.write(choice);
    requestRearmAfterCalculationChange();
}
