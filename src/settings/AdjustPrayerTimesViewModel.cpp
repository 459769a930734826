#include "settings/AdjustPrayerTimesViewModel.h"

#include "engine/ClockTextFormat.h"
#include "engine/PrayerTimeAdjustments.h"
#include "engine/RearmRequest.h"
#include "platform/AppStorage.h"
#include "reminders/ReminderRecord.h"
#include "settings/CalculationChange.h"
#include "settings/SettingsScreenKeys.h"

#include <QDebug>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace SettingsScreenKeys;

const std::array<const char *, 6> AdjustPrayerTimesViewModel::kPrayers = {"Fajr", "Sunrise", "Dhuhr",
                                                                           "Asr", "Maghrib", "Ishaa"};

namespace {

// The whole minutes of an offset, held within a day either way; none when not finite.
std::optional<int> wholeMinutes(double minutes)
{
    if (!std::isfinite(minutes))
        return std::nullopt;
    const double held = std::clamp(minutes, -ChangeTimesAdjustmentViewModel::kLimit,
                                   ChangeTimesAdjustmentViewModel::kLimit);
    return int(std::trunc(held));
}

} // namespace

AdjustPrayerTimesViewModel::AdjustPrayerTimesViewModel(QObject *parent)
    : QObject(parent)
{
    for (size_t i = 0; i < kPrayers.size(); ++i) {
        // Read as a number: an offset stored as 12.9 shows as 12 min, as every reader truncates it.
        m_offsets[i] = new AppStorage(TimesAdjustment.at(QString::fromLatin1(kPrayers[i])).key, AppStorage::Double, 0.0, this);
        connect(m_offsets[i], &AppStorage::valueChanged, this, &AdjustPrayerTimesViewModel::rowsChanged);
    }
}

QString AdjustPrayerTimesViewModel::offsetText(double minutes)
{
    const std::optional<int> whole = wholeMinutes(minutes);
    if (!whole || *whole == 0)
        return QStringLiteral("NOT_ADJUSTED");
    return ReminderTexts::minutesText(*whole);
}

bool AdjustPrayerTimesViewModel::isAdjusted(double minutes)
{
    const std::optional<int> whole = wholeMinutes(minutes);
    return whole && *whole != 0;
}

QVariantList AdjustPrayerTimesViewModel::rows() const
{
    QVariantList list;
    for (size_t i = 0; i < kPrayers.size(); ++i) {
        const double minutes = m_offsets[i]->toDouble();
        list.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(kPrayers[i])},
                                {QStringLiteral("value"), offsetText(minutes)},
                                {QStringLiteral("adjusted"), isAdjusted(minutes)}});
    }
    return list;
}

void AdjustPrayerTimesViewModel::appear()
{
    // Only the stored state: showing the screen is not a change made by hand.
    const bool on = AdjustmentEnabled.read() == 1;
    if (m_enabled != on) {
        m_enabled = on;
        emit enabledChanged();
    }
}

void AdjustPrayerTimesViewModel::setEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    emit enabledChanged();
    // The switch and the six offsets it applies are one choice: one commit.
    SettingsChanges choice(*SettingsStore::standard());
    if (on) {
        ManualChange.write(true, choice);
        AdjustmentEnabled.write(1, choice);
    } else {
        setSheetPrayer(QString());
        for (const char *prayer : kPrayers)
            TimesAdjustment.at(QString::fromLatin1(prayer)).write(0, choice);
        AdjustmentEnabled.write(0, choice);
    }
    SettingsStore::standard()->write(choice);
}

void AdjustPrayerTimesViewModel::tapRow(int row)
{
    if (!m_enabled || row < 0 || row >= int(kPrayers.size()))
        return;
    const QString prayer = QString::fromLatin1(kPrayers[size_t(row)]);
    SettingsChanges choice(*SettingsStore::standard());
    AdjustedPrayer.write(prayer, choice);
    ManualChange.write(true, choice);
    SettingsStore::standard()->write(choice);
    setSheetPrayer(prayer);
}

void AdjustPrayerTimesViewModel::sheetClosed()
{
    setSheetPrayer(QString());
}

void AdjustPrayerTimesViewModel::disappear()
{
    requestRearmAfterCalculationChange();
}

void AdjustPrayerTimesViewModel::setSheetPrayer(const QString &prayer)
{
    if (m_sheetPrayer == prayer)
        return;
    m_sheetPrayer = prayer;
    emit sheetPrayerChanged();
}

// --- One prayer's sheet ----------------------------------------------------------------

ChangeTimesAdjustmentViewModel::ChangeTimesAdjustmentViewModel(QObject *parent)
    : QObject(parent)
{
}

void ChangeTimesAdjustmentViewModel::setVariableMinute(double minutes)
{
    // Refused when not a number; held within a day.
    if (!std::isfinite(minutes))
        return;
    minutes = std::clamp(minutes, -kLimit, kLimit);
    if (m_minutes == minutes)
        return;
    m_minutes = minutes;
    emit variableMinuteChanged();
}

QString ChangeTimesAdjustmentViewModel::minuteText() const
{
    return ReminderTexts::minutesText(qint64(std::trunc(m_minutes)));
}

void ChangeTimesAdjustmentViewModel::appear()
{
    m_prayerName = AdjustedPrayer.read();
    m_prayerTime = ClockTextFormat::shownClockText(PrayerTime.at(m_prayerName.toLower()).read());
    const double stored = PrayerTimeAdjustments().loadAdjustment(m_prayerName);
    // A damaged stored value is edited from 0 (or from the nearest allowed value); the
    // store keeps it until the user saves.
    m_minutes = std::isfinite(stored) ? std::clamp(stored, -kLimit, kLimit) : 0.0;
    emit loaded();
    emit variableMinuteChanged();
}

void ChangeTimesAdjustmentViewModel::save()
{
    PrayerTimeAdjustments().saveAdjustment(m_prayerName, m_minutes);
    RearmRequest::request();
    emit dismissRequested();
}
