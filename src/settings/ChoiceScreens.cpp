#include "settings/ChoiceScreens.h"

#include "engine/TimeFormatManager.h"
#include "settings/CalculationChange.h"
#include "settings/SettingsScreenKeys.h"

using namespace SettingsScreenKeys;

namespace {

QStringList keyList(const char *const *keys, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QString::fromLatin1(keys[i]));
    return list;
}

} // namespace

ChoiceListViewModel::ChoiceListViewModel(QStringList rows, QObject *parent)
    : QObject(parent)
    , m_rows(std::move(rows))
{
}

void ChoiceListViewModel::setSelectedIndex(int index)
{
    if (m_selected == index)
        return;
    m_selected = index;
    emit selectedIndexChanged();
}

// --- Asr -------------------------------------------------------------------------------

const char *const AsrJuristicMethodViewModel::kKeys[2] = {"SHAFII_MALIKI_HANBALI", "HANAFI"};
const char *const AsrJuristicMethodViewModel::kCodes[2] = {"shafii", "hanafi"};

AsrJuristicMethodViewModel::AsrJuristicMethodViewModel(QObject *parent)
    : ChoiceListViewModel(keyList(kKeys, 2), parent)
{
}

void AsrJuristicMethodViewModel::appear()
{
    const QString stored = AsrMethod.read();
    // Nothing stored: the engine computes with Shafii, so that is what is shown.
    setSelectedIndex(stored.isEmpty() || stored == QLatin1String(kKeys[0]) ? 0 : 1);
}

void AsrJuristicMethodViewModel::choose(int index)
{
    if (!isRow(index))
        return;
    // The key shown and the code computed with are one choice: one commit.
    SettingsChanges choice(*SettingsStore::standard());
    ManualChange.write(true, choice);
    AsrMethod.write(QString::fromLatin1(kKeys[index]), choice);
    AsrMethodValue.write(QString::fromLatin1(kCodes[index]), choice);
    SettingsStore::standard()->write(choice);
    setSelectedIndex(index);
    requestRearmAfterCalculationChange();
}

// --- High latitudes --------------------------------------------------------------------

const char *const AdjustmentHigherLatitudesViewModel::kKeys[4] = {
    "NONE", "MIDDLE_OF_THE_NIGHT_METHOD", "ONE_SEVENTH_OF_THE_NIGHT_METHOD", "ANGLE_BASED_METHOD"};
const char *const AdjustmentHigherLatitudesViewModel::kCodes[4] = {"none", "midNight", "oneSevNight",
                                                                   "angleNight"};

AdjustmentHigherLatitudesViewModel::AdjustmentHigherLatitudesViewModel(QObject *parent)
    : ChoiceListViewModel(keyList(kKeys, 4), parent)
{
}

void AdjustmentHigherLatitudesViewModel::appear()
{
    const QString stored = HighLatitudeRule.read();
    int row = 3;
    for (int i = 0; i < 3; ++i) {
        if (stored == QLatin1String(kKeys[i])) {
            row = i;
            break;
        }
    }
    setSelectedIndex(row);
}

void AdjustmentHigherLatitudesViewModel::choose(int index)
{
    if (!isRow(index))
        return;
    SettingsChanges choice(*SettingsStore::standard());
    ManualChange.write(true, choice);
    HighLatitudeRule.write(QString::fromLatin1(kKeys[index]), choice);
    HighLatitudeRuleValue.write(QString::fromLatin1(kCodes[index]), choice);
    SettingsStore::standard()->write(choice);
    setSelectedIndex(index);
    requestRearmAfterCalculationChange();
}

// --- Time format -----------------------------------------------------------------------

const char *const TimeFormatViewModel::kKeys[3] = {"AUTOMATIC_BASED_ON_PHONE_SETTINGS", "USE_12_HOUR_FORMAT_1_PM",
                                                   "USE_24_HOUR_FORMAT_13_00"};

TimeFormatViewModel::TimeFormatViewModel(QObject *parent)
    : ChoiceListViewModel(keyList(kKeys, 3), parent)
{
}

void TimeFormatViewModel::appear()
{
    const int stored = TimeFormat.read();
    setSelectedIndex(stored == 1 || stored == 2 ? stored : 0);
}

void TimeFormatViewModel::choose(int index)
{
    if (!isRow(index))
        return;
    // The row, the format and the row's text are read apart (the screens, the texts of the
    // notifications, the date-and-time screen): one commit, so no two of them disagree.
    const bool twentyFour = index == 2 || (index == 0 && TimeFormatManager::isDevice24Hour());
    SettingsChanges choice(*SettingsStore::standard());
    TimeFormat.write(index, choice);
    TimeFormatValue.write(twentyFour ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"), choice);
    TimeFormatMessage.write(QString::fromLatin1(kKeys[index]), choice);
    SettingsStore::standard()->write(choice);
    setSelectedIndex(index);
    requestRearmAfterCalculationChange();
}
