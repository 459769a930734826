#pragma once

#include <QObject>

class AppStorage;

// The home tab's notification question and the alerts that say a permission is refused.
//
// Our own question stands where a phone would show the system's: may notifications be
// shown. (The position is asked for on the location screen, before its first lookup;
// the tab only records the answer.) The question is asked only while nothing lies over
// the tab (the first-launch notice, the location screen, the recomputation cover) and
// once a place is stored, since the location screen may still open to ask for it.
// Whatever the path of a first run, it waits until it can be asked. Once asked, it stays
// until it is answered or the user decides elsewhere (the application's page of its
// permissions), which ends it: it records an answer only while nothing is decided.
//
// A refused location is told whenever a check finds it, for a place that follows the
// device: once the place is chosen by hand, the alert goes. Refused notifications are
// told once for each refusal. The alerts' first button opens the application's page of
// the system settings; the second closes the alert and, after a location refusal, asks
// for the place to be chosen by hand.
class PermissionPrompts : public QObject
{
    Q_OBJECT
public:
    enum class Question { None, Notifications };
    enum class Refusal { None, Location, Notifications };

    explicit PermissionPrompts(QObject *parent = nullptr);

    Question question() const { return m_question; }
    Refusal refusal() const { return m_refusal; }

    // Whether the notice or a screen lies over the tab.
    void setCovered(bool covered);
    // The notification question that waited for a clear tab, the first place and the
    // other question's answer, asked now if all have come.
    void askWaitingQuestion();

    // The location authorization as it stands: a refusal recorded and told, a grant
    // recorded (and, from the periodic check, the home screens asked to refresh). While
    // the user has not decided nothing happens: the location screen asks.
    void checkLocationAuthorization(bool fromTick);
    // The stored place may have changed: a place chosen by hand takes back the location
    // refusal's alert, which is about a place that follows the device.
    void followPlace();
    // The user's standing decision asked of the notification centre, or our question
    // while there is none.
    void requestNotificationAuthorization();
    // The "notifications are turned off" alert, once for each refusal; taken back once
    // they are allowed.
    void tellNotificationRefusal();
    // The 15-second check while the tab is shown.
    void permissionTick();
    // The tab was left: the centre is asked for the standing decision again.
    void tabLeft();

    void answer(bool allow);
    void primaryAction();
    void secondaryAction();
    // Escape: the alert closes and nothing else happens.
    void dismissRefusal();

    // The location screen may still open to ask for the place: none is stored yet, the
    // stored one cannot be read or is to be chosen again after a damage, or the notice has
    // just been accepted and the first one is still to come.
    static bool placePending();

signals:
    void questionChanged();
    void refusalChanged();
    // The place is to be chosen by hand: the location screen.
    void manualPlaceWanted();

private:
    void ask(Question question);
    void setRefusal(Refusal refusal);
    void locationDeniedStorageChanged();
    // The user decided on notifications somewhere: a question still open has no more
    // to ask.
    void notificationDecisionChanged();
    void withdrawLocationRefusal();
    void withdrawNotificationRefusal();
    // Notifications are allowed: the refusal told holds no more, and the next is told.
    void notificationRefusalOver();

    Question m_question = Question::None;
    Refusal m_refusal = Refusal::None;
    bool m_covered = false;
    bool m_notificationQuestionWaits = false;
    bool m_locationDenied = false;
    AppStorage *m_locationDeniedKey;
    AppStorage *m_notificationDeniedKey;
};
