#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// What the stand-in tab screens do until their real screens arrive: the settings each
// tab writes when it comes on screen, and the next-prayer tab's notice. Each real screen
// takes these over and this file goes.
//
// The next-prayer tab (tag 0) also keeps the engine going, since nothing else does:
// when it comes on screen, at every change of "permission_auto_refresh_home_value" and
// once a minute it stores today's times, and a few seconds later it runs the seven-day
// save, which re-arms the coming days' notifications when a re-arm was requested or the
// saved days have run out. A change of place ("permission_by_Location" true) raises the
// counter once and writes the flag back to false. Until a place is stored it computes
// and arms nothing.
class TabScreenPlaceholderViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The tab's tag, 0 to 4, as in the main view's tab table.
    Q_PROPERTY(int tag READ tag WRITE setTag NOTIFY tagChanged)
    // The next-prayer tab shows the first-launch notice while this is true.
    Q_PROPERTY(bool showImportantNotice READ showImportantNotice NOTIFY showImportantNoticeChanged)
public:
    // The seven-day save follows each refresh after this delay, so that a re-arm request
    // whose pending notifications were just removed is complete when it runs.
    static constexpr int kSaveDelayMs = 3000;
    static constexpr int kRefreshIntervalMs = 60 * 1000;

    explicit TabScreenPlaceholderViewModel(QObject *parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag);
    bool showImportantNotice() const { return m_showImportantNotice; }

    // "tag_view" = 0; the reminders and world-cities tabs also name their list in
    // "state_change_order"; the next-prayer tab reads the notice state and refreshes.
    Q_INVOKABLE void appear();
    // Written beside "clicked_menu_bar" by the next-prayer tab's menu button.
    Q_INVOKABLE void menuOpened();

    // Every way out of the look editor that the menu shows in its place.
    Q_INVOKABLE void leaveLookCustomization();

    // The next-prayer tab's refresh: today's times now, the seven-day save after
    // kSaveDelayMs. Does nothing on the other tabs.
    void refreshHome();
    bool isSaveScheduled() const { return m_saveTimer.isActive(); }
    // The delayed step: the seven-day save, the widget's timelines, then today's times
    // again with the calculation method the save chose for the place.
    void saveWeek();

signals:
    void tagChanged();
    void showImportantNoticeChanged();

private:
    void placeChanged();

    int m_tag = 0;
    bool m_showImportantNotice = false;
    AppStorage *m_refreshCounter;
    AppStorage *m_placeChanged;
    QTimer m_saveTimer;
    QTimer m_refreshTimer;
};
