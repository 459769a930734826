#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// What a tab screen keeps to host the side menu: its menu flag, set by its menu button
// and following every later change of "clicked_menu_bar". Whoever writes that setting
// false (the menu's dim layer, the language chooser, the main view's start-up settings)
// closes the menu on every screen that hosts one.
class MenuHostViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
public:
    explicit MenuHostViewModel(QObject *parent = nullptr);

    bool menuOpen() const { return m_menuOpen; }

    // The menu button's action.
    Q_INVOKABLE void openMenu();

signals:
    void menuOpenChanged();

private:
    void setMenuOpen(bool open);

    AppStorage *m_clickedMenuBar;
    bool m_menuOpen = false;
};
