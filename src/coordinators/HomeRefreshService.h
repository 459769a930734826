#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class QJSEngine;
class QQmlEngine;

// Keeps today's prayer times stored and the coming days' notifications armed, whatever
// screen is showing. One instance runs for the application's life (made and started by
// the application); screens reach it as HomeRefreshService::instance() in C++ or as the
// HomeRefreshService singleton in QML, ask for a refresh and follow its signals.
//
// A refresh stores today's times, then kSaveDelayMs later runs the seven-day save (which
// re-arms the coming days' notifications when a re-arm was requested or the saved days
// have run out), asks the widget to reload and stores today's times again with the method
// the save chose for the place. Refreshes come at start, at every change of
// "permission_auto_refresh_home_value", once a minute and on request. A change of place
// ("permission_by_Location" true) raises that counter once and writes the flag back to
// false. Until a place is stored nothing is computed or armed.
class HomeRefreshService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    // The save follows a refresh after this delay, so that the settings of a change
    // written over several steps are complete when it runs. Later refreshes do not push
    // a scheduled save back: a burst of changes is saved at most this long after its
    // first one.
    static constexpr int kSaveDelayMs = 3000;
    static constexpr int kRefreshIntervalMs = 60 * 1000;

    // No default: QML must make the singleton through create(), which hands out the
    // application's instance.
    explicit HomeRefreshService(QObject *parent);
    ~HomeRefreshService() override;

    // The application's instance, or nullptr before one is installed (tests make their own).
    static HomeRefreshService *instance();
    // Takes no ownership; nullptr uninstalls.
    static void setInstance(HomeRefreshService *service);
    // The QML singleton: the installed instance, or an idle one owned by the engine when
    // none is installed (screens rendered alone).
    static HomeRefreshService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Handles a pending change of place, refreshes and starts the minute timer.
    void start();
    // Stops both timers; settings changes are no longer followed.
    void stop();
    bool isRunning() const { return m_running; }

    // Refresh now (a screen came on screen, or the user asked). Also takes a pending
    // change of place. Works whether or not the service was started.
    Q_INVOKABLE void requestRefresh();

    bool isSaveScheduled() const { return m_saveTimer.isActive(); }
    // Runs the delayed step at once when one is scheduled (for tests and for callers that
    // need the week saved before going on).
    void flushPendingSave();
    // The delayed step: the seven-day save, the widget's timelines, then today's times
    // again with the calculation method the save chose for the place.
    void saveWeek();

signals:
    void runningChanged();
    // Today's times were just stored.
    void refreshed();
    // The seven-day save ran and the widget was asked to reload.
    void weekSaved();

private:
    void refresh();
    void placeChanged();
    static QDate placeToday();

    bool m_running = false;
    AppStorage *m_refreshCounter;
    AppStorage *m_placeChanged;
    QTimer m_saveTimer;
    QTimer m_refreshTimer;
    // The day whose Hijri date texts are stored.
    QDate m_hijriTextsDay;
};
