#include "shell/MenuHostViewModel.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"

MenuHostViewModel::MenuHostViewModel(QObject *parent)
    : QObject(parent)
    , m_clickedMenuBar(new AppStorage(Keys::ClickedMenuBar, this))
{
    connect(m_clickedMenuBar, &AppStorage::valueChanged, this,
            [this] { setMenuOpen(m_clickedMenuBar->toBool()); });
}

void MenuHostViewModel::setMenuOpen(bool open)
{
    if (m_menuOpen == open)
        return;
    m_menuOpen = open;
    emit menuOpenChanged();
}

void MenuHostViewModel::openMenu()
{
    setMenuOpen(true);
    m_clickedMenuBar->setValue(true);
}
