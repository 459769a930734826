#pragma once

#include "clock/HomeThemes.h"
#include "engine/PrayerCalculation.h"
#include "screens/next_prayer/AthanPlayback.h"
#include "screens/next_prayer/NextPrayerState.h"
#include "screens/next_prayer/PermissionPrompts.h"

#include <QDate>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The next-prayer (home) tab: the prayer to come or just begun with its countdown or
// elapsed time, the theme of the home looks, the place line and the clock tap that opens
// the look editor. The permission questions and refusal alerts are PermissionPrompts',
// the athan while the application is open AthanPlayback's; the tab shows one alert at a
// time, the athan's over a refusal.
//
// Today's times, the seven-day save and the widget reload belong to the home refresh
// service; the tab raises the refresh counter when it is shown and shows what the
// service stored.
//
// One timer. While the tab is shown it ticks every second: the countdown and elapsed
// time, the athan check, the automatic dark mode, every 3 s (20 s once a city is known)
// the place line, every 15 s the permission check, every 60 s the look (the scheduled
// dark mode). While the tab is hidden it only wakes at the next prayer's minute, so the
// athan still plays while another tab is shown.
class RemainingPrayerTimeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The QML item sets this from its visibility; shown runs the appearance, hidden the
    // disappearance.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

    Q_PROPERTY(bool onAppearHome READ onAppearHome NOTIFY displayChanged)
    Q_PROPERTY(QString prayerName READ prayerName NOTIFY displayChanged)
    Q_PROPERTY(QString prayerTimeText READ prayerTimeText NOTIFY displayChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY displayChanged)
    Q_PROPERTY(QString remainingPrayerString READ remainingPrayerString NOTIFY displayChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(QString colorLeftTime READ colorLeftTime NOTIFY displayChanged)
    Q_PROPERTY(double opacityText READ opacityText NOTIFY displayChanged)
    Q_PROPERTY(double opacityHome READ opacityHome NOTIFY noticeChanged)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeChanged)

    Q_PROPERTY(QString placeText READ placeText NOTIFY placeChanged)

    Q_PROPERTY(int look READ look NOTIFY themeChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY themeChanged)
    Q_PROPERTY(QString colorPrayerName READ colorPrayerName NOTIFY themeChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY themeChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY themeChanged)
    Q_PROPERTY(QString menuBarColor READ menuBarColor NOTIFY themeChanged)
    Q_PROPERTY(QString clockImageBackground READ clockImageBackground NOTIFY themeChanged)
    Q_PROPERTY(QString hourIndicatorColor READ hourIndicatorColor NOTIFY themeChanged)
    Q_PROPERTY(QString minuteIndicatorColor READ minuteIndicatorColor NOTIFY themeChanged)
    Q_PROPERTY(QString secondIndicatorStyle READ secondIndicatorStyle NOTIFY themeChanged)
    Q_PROPERTY(QString clockRotation1 READ clockRotation1 NOTIFY themeChanged)
    Q_PROPERTY(QString clockRotation2 READ clockRotation2 NOTIFY themeChanged)

    Q_PROPERTY(AlertKind alertKind READ alertKind NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertButton0 READ alertButton0 NOTIFY alertChanged)
    Q_PROPERTY(QString alertButton1 READ alertButton1 NOTIFY alertChanged)
    Q_PROPERTY(PromptKind promptKind READ promptKind NOTIFY promptChanged)

    Q_PROPERTY(bool lookEditorShown READ lookEditorShown NOTIFY lookEditorShownChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
    Q_PROPERTY(bool manualLocationShown READ manualLocationShown NOTIFY manualLocationShownChanged)
    // The location screen that a tap on the place line opened is up: the tab opens no
    // second one over it, and asks no question beneath it.
    Q_PROPERTY(bool placeLineLocationShown READ placeLineLocationShown WRITE setPlaceLineLocationShown NOTIFY
                   placeLineLocationShownChanged)
    Q_PROPERTY(bool progressCoverShown READ progressCoverShown NOTIFY progressCoverShownChanged)
public:
    // Each alert says what it is about, and its buttons act on that alone.
    enum class AlertKind { None, LocationRefused, NotificationsRefused, Athan };
    Q_ENUM(AlertKind)
    // Our own notification question, where a phone would show the system's (the location
    // screen asks for the position).
    enum class PromptKind { NoPrompt, NotificationPrompt };
    Q_ENUM(PromptKind)

    static constexpr int kCityTickSeconds = 3;
    static constexpr int kCityTickSecondsKnown = 20;
    static constexpr int kPermissionTickSeconds = 15;
    static constexpr int kRefreshTickSeconds = 60;

    explicit RemainingPrayerTimeViewModel(QObject *parent = nullptr);
    ~RemainingPrayerTimeViewModel() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);

    bool onAppearHome() const { return m_onAppearHome; }
    QString prayerName() const { return m_state.displayName; }
    QString prayerTimeText() const { return m_prayerTimeText; }
    QString sign() const { return m_state.sign; }
    QString remainingPrayerString() const { return m_state.remaining; }
    QString elapsedText() const { return NextPrayerState::elapsedText(m_state.elapsedSeconds); }
    QString colorLeftTime() const;
    double opacityText() const { return m_onAppearHome ? 0.6 : 0.0; }
    double opacityHome() const { return m_noticeShown ? 0.3 : 1.0; }
    bool noticeShown() const { return m_noticeShown; }
    QString placeText() const { return m_placeText; }

    int look() const { return m_theme.valueLooklookCustomizationSend; }
    QString textColor() const { return m_theme.textColor; }
    QString colorPrayerName() const { return m_theme.colorPrayerName; }
    QString backgroundColor() const { return m_theme.backgroundColor; }
    QString backgroundImage() const { return m_theme.backgroundImage; }
    QString menuBarColor() const { return m_theme.menuBarColor; }
    QString clockImageBackground() const { return m_theme.clockImageBackground; }
    QString hourIndicatorColor() const { return m_theme.hourIndicatorColor; }
    QString minuteIndicatorColor() const { return m_theme.minuteIndicatorColor; }
    QString secondIndicatorStyle() const { return m_theme.secondIndicatorStyle; }
    QString clockRotation1() const { return m_theme.clock_rotation1; }
    QString clockRotation2() const { return m_theme.clock_rotation2; }

    AlertKind alertKind() const;
    QString alertTitle() const;
    QString alertMessage() const;
    QString alertButton0() const;
    QString alertButton1() const;
    PromptKind promptKind() const;

    bool lookEditorShown() const { return m_lookEditorShown; }
    bool menuOpen() const { return m_menuOpen; }
    bool manualLocationShown() const { return m_manualLocationShown; }
    bool placeLineLocationShown() const { return m_placeLineLocationShown; }
    void setPlaceLineLocationShown(bool shown);
    bool progressCoverShown() const { return m_progressCoverShown; }

    // The clock tap: stores the snapshot the look editor previews and opens it.
    Q_INVOKABLE void clockTapped();
    // The menu button.
    Q_INVOKABLE void openMenu();
    Q_INVOKABLE void alertPrimaryAction();
    Q_INVOKABLE void alertSecondaryAction();
    // Escape on an alert: closes it and does nothing else.
    Q_INVOKABLE void dismissAlert();
    // The answer to our own permission question.
    Q_INVOKABLE void answerPrompt(bool allow);
    Q_INVOKABLE void closeManualLocation();

    // The timer's work: a second of the shown tab, or the hidden tab's wake at a prayer
    // minute. Tests call them after moving the clock.
    void timerFired();
    void secondTick();
    // The home refresh: runs on every change of the refresh counter.
    void refreshHome();
    // Stops the athan and closes its alert: 31 s after it began, or from its button.
    void stopAthan() { m_athan.stop(); }
    bool athanStopScheduled() const { return m_athan.stopScheduled(); }
    bool timerActive() const { return m_timer.isActive(); }
    int timerInterval() const { return m_timer.interval(); }

signals:
    void shownChanged();
    void displayChanged();
    void elapsedChanged();
    void noticeChanged();
    void placeChanged();
    void themeChanged();
    void alertChanged();
    void promptChanged();
    void lookEditorShownChanged();
    void menuOpenChanged();
    void manualLocationShownChanged();
    void placeLineLocationShownChanged();
    void progressCoverShownChanged();

private:
    void appearAction();
    void disappearAction();
    void updateDisplay(bool force = false);
    void loadTimesIfNeeded();
    void loadTheme();
    void updatePlace();
    void cityTick();
    void followDesktopAppearance();
    void raiseRefreshCounter();
    void armHiddenWake();
    void noticeStorageChanged();
    void menuStorageChanged();
    void analogClockStorageChanged();
    void timesStored();
    void progressFlagChanged();
    // A place a damaged store left unreadable is no place, and one the salvage of a damaged
    // file lost is none either: the location screen opens, as at first run (and says why
    // for an unreadable one). Once for each showing of the tab, never under the notice
    // that tells of the damage nor under the first-launch notice: once they are closed.
    void askAgainForPlace();
    // The location screen over the tab; after a question is answered when one is asked.
    void openManualLocation();
    // The place may have been chosen by hand: the location refusal goes, and so does a
    // location screen waiting to open for it.
    void followPlace();
    // The first place is still to be chosen and the device will not give it: it cannot
    // reach the network, or nobody has answered yet whether its position may be used
    // (the location screen asks).
    static bool firstPlaceWantsTheLocationScreen();
    // The notice, the location screen or the recomputation cover lies over the tab: no
    // question is asked beneath it.
    void updateCover();
    // The notification question that waited for the place and a clear tab.
    void askWaitingQuestion();
    QDateTime placeNow() const;

    bool m_shown = false;
    bool m_onAppearHome = false;
    bool m_noticeShown = false;
    bool m_lookEditorShown = false;
    bool m_menuOpen = false;
    bool m_manualLocationShown = false;
    bool m_placeLineLocationShown = false;
    bool m_manualLocationWaits = false;
    bool m_progressCoverShown = false;
    bool m_unreadablePlaceAsked = false;

    NextPrayerState m_state;
    QString m_prayerTimeText;
    QString m_placeText;
    HomeThemes m_theme;
    PrayerDayTimes m_times;
    QDate m_timesDate;

    int m_secondsShown = 0;
    int m_cityTickSeconds = kCityTickSeconds;
    QTimer m_timer;
    PermissionPrompts m_prompts;
    AthanPlayback m_athan;

    AppStorage *m_refreshCounter;
    AppStorage *m_notice;
    AppStorage *m_menu;
    AppStorage *m_analogClock;
    AppStorage *m_progress;
    AppStorage *m_timeFormat;
};
