#include "shell/ToolbarBottomViewModel.h"
#include "platform/SettingsKeys.h"

#include "platform/SettingsStore.h"
#include "components/Theme.h"

void ToolbarBottomViewModel::highlightCurrentList()
{
    // An opacity above 1 draws the icon fully opaque.
    if (SettingsStore::standard()->string(Keys::StateChangeOrder.key) == u"reminders") {
        m_colorInReminders = Theme::accentColor();
        m_opacityInReminders = 10.0;
    } else {
        m_colorInWorldCities = Theme::accentColor();
        m_opacityInWorldCities = 10.0;
    }
    emit highlightChanged();
}
