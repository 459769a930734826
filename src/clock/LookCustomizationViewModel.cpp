#include "clock/LookCustomizationViewModel.h"

#include "clock/ClockKeys.h"
#include "platform/SettingsKeys.h"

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
    // The clock group shown last may not be the one the face was picked in; the home's
    // dark dials read the face of "choose_clock" in the stored group, so the group goes
    // back to the picked face's (value = face + 4 × (group − 1)).
    const int value = ClockKeys::ChooseClockValue.read();
    if (value >= 1 && value <= 12)
        ClockKeys::TabNumBottomClock.write((value - 1) / 4 + 1);
    ClockKeys::LookPosition.write(page);
    Keys::LookCustomization.write(page + 1);
    ClockKeys::ClickAnalogClock.write(false);
    ClockKeys::LookCusDisHome.write(false);
    ClockKeys::ClickCompass.write(false);
}

void LookCustomizationViewModel::applyLookAtPage(int page)
{
    store(page >= 0 && page <= 2 ? page : 0);
}

void LookCustomizationViewModel::closeEditor()
{
    store(m_selectedTab);
}

void LookCustomizationViewModel::applyShownLook()
{
    store(m_selectedTab);
}
