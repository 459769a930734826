#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the stand-in tab screens do until their real screens arrive: the settings each
// tab writes when it comes on screen, and the next-prayer tab's notice. Each real screen
// takes these over and this file goes.
//
// The next-prayer tab (tag 0) asks the home refresh service for a refresh when it comes
// on screen, as the real home screens will.
class TabScreenPlaceholderViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The tab's tag, 0 to 4, as in the main view's tab table.
    Q_PROPERTY(int tag READ tag WRITE setTag NOTIFY tagChanged)
    // The next-prayer tab shows the first-launch notice while this is true.
    Q_PROPERTY(bool showImportantNotice READ showImportantNotice NOTIFY showImportantNoticeChanged)
public:
    explicit TabScreenPlaceholderViewModel(QObject *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag);
    bool showImportantNotice() const { return m_showImportantNotice; }

    // "tag_view" = 0; the reminders and world-cities tabs also name their list in
    // "state_change_order"; the next-prayer tab reads the notice state and asks the home
    // refresh service for a refresh.
    Q_INVOKABLE void appear();
    // Written beside "clicked_menu_bar" by the next-prayer tab's menu button.
    Q_INVOKABLE void menuOpened();

    // Every way out of the look editor that the menu shows in its place.
    Q_INVOKABLE void leaveLookCustomization();

signals:
    void tagChanged();
    void showImportantNoticeChanged();

private:
    int m_tag = 0;
    bool m_showImportantNotice = false;
};
