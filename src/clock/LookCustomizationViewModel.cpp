#include "clock/LookCustomizationViewModel.h"

#include "clock/ClockKeys.h"
#include "clock/LookCustomizationCompViewModel.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

LookCustomizationViewModel::LookCustomizationViewModel(QObject *parent)
    : QObject(parent)
{
}

void LookCustomizationViewModel::raiseChangeCounter()
{
    ++m_changes;
    ClockKeys::AutoRefreshLookCus.write(m_changes);
}

void LookCustomizationViewModel::setSelectedTab(int page)
{
    if (page < 0 || page > 2 || page == m_selectedTab)
        return;
    m_selectedTab = page;
    emit selectedTabChanged();
    raiseChangeCounter();
}

void LookCustomizationViewModel::setSelectedTab2(int page)
{
    if (page < 0 || page > 2)
        return;
    const bool changed = page != m_selectedTab2;
    m_selectedTab2 = page;
    ClockKeys::TabNumBottomClock.write(page + 1);
    if (changed)
        emit selectedTab2Changed();
}

void LookCustomizationViewModel::appear()
{
    // The face picker and the clock strip keep their choice in these keys while the
    // editor is open; the close button puts them back.
    SettingsStore *settings = SettingsStore::standard();
    m_keptOnOpen.clear();
    for (const QString &key : {ClockKeys::ChooseClock.key, ClockKeys::ChooseClockValue.key,
                               ClockKeys::TabNumBottomClock.key})
        m_keptOnOpen.insert(key, settings->value(key));

    // The main view's tab bar stays as it is while the editor is shown.
    for (const Setting<bool> *flag : {&ClockKeys::IsDisabledHome, &ClockKeys::IsDisabledPrayerList,
                                      &ClockKeys::IsDisabledPrayerReminders, &ClockKeys::IsDisabledPrayerWorldCities,
                                      &ClockKeys::IsDisabledPrayerWorldQibla})
        flag->write(false);

    raiseChangeCounter();
    const int page = ClockKeys::LookPosition.read();
    if (page >= 0 && page <= 2 && page != m_selectedTab) {
        m_selectedTab = page;
        emit selectedTabChanged();
        raiseChangeCounter();
    }

    const int group = ClockKeys::TabNumBottomClock.read();
    ClockKeys::CheckColorWhite.write(group);
    if (group >= 1 && group <= 3 && group - 1 != m_selectedTab2) {
        m_selectedTab2 = group - 1;
        emit selectedTab2Changed();
    }
}

void LookCustomizationViewModel::store(int page)
{
    // The look applied, its face and dials and the hosts' flags are one commit: the home
    // never reloads a look beside the face or the group of the one before.
    SettingsChanges look(*SettingsStore::standard());
    // The clock group shown last may not be the one the face was picked in; the home's
    // dark dials read the face of "choose_clock" in the stored group, so the group goes
    // back to the picked face's (value = face + 4 × (group − 1)). Without a face ever
    // picked, the groups were only browsed.
    const int value = ClockKeys::ChooseClockValue.read();
    if (value >= 1 && value <= 12)
        ClockKeys::TabNumBottomClock.write((value - 1) / 4 + 1, look);
    else
        putBack(look, ClockKeys::TabNumBottomClock.key);
    // The light looks' dial and second hand: those the applied look's card shows.
    const LookCustomizationCompViewModel::Face face = LookCustomizationCompViewModel::faceOfLook(page + 1, value);
    if (face.dial) {
        ClockKeys::SelectClockImageBackground.write(QString::fromLatin1(face.dial), look);
        ClockKeys::SelectSecondIndicatorStyle.write(QString::fromLatin1(face.style), look);
    }
    ClockKeys::LookPosition.write(page, look);
    Keys::LookCustomization.write(page + 1, look);
    closeHosts(look);
    SettingsStore::standard()->write(look);
}

void LookCustomizationViewModel::closeHosts(SettingsChanges &changes)
{
    // Every way out of the editor writes the three together.
    ClockKeys::ClickAnalogClock.write(false, changes);
    ClockKeys::LookCusDisHome.write(false, changes);
    ClockKeys::ClickCompass.write(false, changes);
}

void LookCustomizationViewModel::applyLookAtPage(int page)
{
    store(page >= 0 && page <= 2 ? page : 0);
}

void LookCustomizationViewModel::putBack(SettingsChanges &changes, const QString &key)
{
    const auto kept = m_keptOnOpen.constFind(key);
    if (kept == m_keptOnOpen.cend())
        return;
    if (kept->isValid())
        changes.setValue(key, *kept);
    else
        changes.remove(key);
}

void LookCustomizationViewModel::closeEditor()
{
    SettingsChanges closing(*SettingsStore::standard());
    const QStringList keys = m_keptOnOpen.keys();
    for (const QString &key : keys)
        putBack(closing, key);
    // The hosts reload the home look as they close, so they find it as it was.
    closeHosts(closing);
    SettingsStore::standard()->write(closing);
}

void LookCustomizationViewModel::applyShownLook()
{
    store(m_selectedTab);
}
