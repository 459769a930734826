#include "screens/next_prayer/PermissionPrompts.h"
#include "platform/LogCategories.h"

#include "location/HomeFunctions.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"
#include "notifications/NotificationHandler.h"
#include "platform/AppStorage.h"
#include "platform/DeviceLocationManager.h"
#include "platform/NotificationCenter.h"
#include "screens/next_prayer/NextPrayerKeys.h"

using namespace NextPrayerKeys;

namespace {

template<typename T>
void writeWhenDifferent(const Setting<T> &setting, const T &value)
{
    if (!setting.exists() || setting.read() != value)
        setting.write(value);
}

} // namespace

PermissionPrompts::PermissionPrompts(QObject *parent)
    : QObject(parent)
    , m_locationDeniedKey(new AppStorage(LocationPermissionDenied, this))
    , m_notificationDeniedKey(new AppStorage(NotificationPermissionDenied, this))
{
    connect(m_locationDeniedKey, &AppStorage::valueChanged, this, &PermissionPrompts::locationDeniedStorageChanged);
    // Allowed, for however short a while before the next refusal (on the application's
    // page of its permissions, or in an answer): that refusal is a new one, and is told.
    connect(m_notificationDeniedKey, &AppStorage::valueChanged, this, [this] {
        if (!m_notificationDeniedKey->toBool())
            notificationRefusalOver();
    });
    connect(&NotificationCenter::current(), &NotificationCenter::authorizationChanged, this,
            &PermissionPrompts::notificationDecisionChanged);
}

bool PermissionPrompts::placePending()
{
    if (!StoredPlace().computable())
        return true;
    return DoneImportantNotice.read() && PermissionToGoManuallyLocation.read();
}

void PermissionPrompts::setCovered(bool covered)
{
    m_covered = covered;
}

void PermissionPrompts::askWaitingQuestion()
{
    if (!m_notificationQuestionWaits)
        return;
    if (NotificationCenter::current().authorizationStatus() != AuthorizationStatus::NotDetermined) {
        // Decided meanwhile (in the application's settings): nothing left to ask.
        m_notificationQuestionWaits = false;
        NotificationHandler::requestAuthorization();
        return;
    }
    // Not under a screen, which would take the answer, nor while the location screen may
    // still open for the first place: it keeps waiting, and every change that could clear
    // the way asks again.
    if (m_covered || placePending() || m_question != Question::None)
        return;
    m_notificationQuestionWaits = false;
    ask(Question::Notifications);
}

void PermissionPrompts::ask(Question question)
{
    if (m_question != Question::None)
        return;
    m_question = question;
    emit questionChanged();
}

void PermissionPrompts::setRefusal(Refusal refusal)
{
    if (refusal == m_refusal)
        return;
    m_refusal = refusal;
    emit refusalChanged();
}

void PermissionPrompts::checkLocationAuthorization(bool fromTick)
{
    using Authorization = DeviceLocationManager::Authorization;
    switch (sharedLocationManager().authorizationStatus()) {
    case Authorization::NotDetermined:
        break;
    case Authorization::Restricted:
    case Authorization::Denied:
        if (!m_locationDenied)
            qCInfo(lcLocation) << "Location permission refused.";
        LocationPermissionDenied.write(true);
        m_locationDenied = true;
        writeWhenDifferent(MsgLocationRedNot, QStringLiteral("location_permission_denied"));
        setRefusal(Refusal::Location);
        break;
    case Authorization::AuthorizedWhenInUse:
        LocationPermissionDenied.write(false);
        m_locationDenied = false;
        writeWhenDifferent(MsgLocationRedNot, QStringLiteral("not"));
        if (m_refusal == Refusal::Location)
            setRefusal(Refusal::None);
        if (fromTick)
            RefreshHomeCounter.write(nextCount(RefreshHomeCounter.read()));
        break;
    case Authorization::AuthorizedAlways:
        break;
    }
}

void PermissionPrompts::followPlace()
{
    if (LocationAutomaticallyManually.read() != QLatin1String("Automatically"))
        withdrawLocationRefusal();
}

void PermissionPrompts::withdrawLocationRefusal()
{
    m_locationDenied = false;
    if (m_refusal == Refusal::Location)
        setRefusal(Refusal::None);
}

void PermissionPrompts::withdrawNotificationRefusal()
{
    if (m_refusal == Refusal::Notifications)
        setRefusal(Refusal::None);
}

void PermissionPrompts::notificationRefusalOver()
{
    writeWhenDifferent(NotificationRefusalShown, false);
    withdrawNotificationRefusal();
}

void PermissionPrompts::requestNotificationAuthorization()
{
    if (NotificationCenter::current().authorizationStatus() == AuthorizationStatus::NotDetermined) {
        // The decision is the user's, and our question is where it is made: the centre
        // answers nobody until then.
        if (m_question != Question::Notifications)
            m_notificationQuestionWaits = true;
        askWaitingQuestion();
        return;
    }
    m_notificationQuestionWaits = false;
    NotificationHandler::requestAuthorization();
}

void PermissionPrompts::answer(bool allow)
{
    if (m_question == Question::None)
        return;
    m_question = Question::None;
    emit questionChanged();
    // Decided meanwhile elsewhere: that decision stands.
    if (NotificationCenter::current().authorizationStatus() == AuthorizationStatus::NotDetermined)
        NotificationCenter::current().setUserDecision(allow);
    NotificationHandler::requestAuthorization();
}

void PermissionPrompts::notificationDecisionChanged()
{
    const AuthorizationStatus status = NotificationCenter::current().authorizationStatus();
    if (status == AuthorizationStatus::NotDetermined)
        return;
    // Allowed again (on the application's page of its permissions): the refusal told
    // while they were off holds no more, also when it waits under that page.
    if (status == AuthorizationStatus::Authorized)
        withdrawNotificationRefusal();
    m_notificationQuestionWaits = false;
    if (m_question == Question::Notifications) {
        m_question = Question::None;
        emit questionChanged();
    }
}

void PermissionPrompts::permissionTick()
{
    if (LocationPermissionDenied.read()) {
        if (LocationAutomaticallyManually.read() == QLatin1String("Automatically") && PermissionAutoLocation.read() == 0)
            checkLocationAuthorization(true);
        // Refused or never granted, the position does not hold back the notification
        // question: only its answer decides notifications.
        if (NotificationCenter::current().authorizationStatus() == AuthorizationStatus::NotDetermined)
            requestNotificationAuthorization();
        return;
    }
    requestNotificationAuthorization();
    tellNotificationRefusal();
}

void PermissionPrompts::tabLeft()
{
    if (NotificationCenter::current().authorizationStatus() != AuthorizationStatus::NotDetermined)
        NotificationHandler::requestAuthorization();
}

void PermissionPrompts::tellNotificationRefusal()
{
    // Once for each refusal: the alert coming back at every showing of the tab and
    // every permission check (each closed sheet, every 15 s) said nothing new.
    if (!NotificationPermissionDenied.read()) {
        notificationRefusalOver();
        return;
    }
    if (NotificationRefusalShown.read() || m_refusal != Refusal::None)
        return;
    NotificationRefusalShown.write(true);
    setRefusal(Refusal::Notifications);
}

void PermissionPrompts::primaryAction()
{
    const Refusal refusal = m_refusal;
    setRefusal(Refusal::None);
    if (refusal != Refusal::None)
        HomeFunctions().openAppSettings();
}

void PermissionPrompts::secondaryAction()
{
    const Refusal refusal = m_refusal;
    setRefusal(Refusal::None);
    if (refusal == Refusal::Location)
        emit manualPlaceWanted();
}

void PermissionPrompts::dismissRefusal()
{
    setRefusal(Refusal::None);
}

void PermissionPrompts::locationDeniedStorageChanged()
{
    if (m_locationDeniedKey->toBool())
        return;
    // The location refusal is over (access granted, or a place chosen by hand); a
    // notification refusal not yet told takes its place.
    withdrawLocationRefusal();
    tellNotificationRefusal();
}
