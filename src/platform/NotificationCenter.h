#pragma once

#include "platform/SoundLibrary.h"

#include <QDateTime>
#include <QFlags>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The sound of a notification: none, the default notification sound, or a sound file
// of the application's sound folder named by its plain file name with extension.
class NotificationSound
{
public:
    enum class Kind { None = 0, Default = 1, Named = 2 };

    NotificationSound() = default;  // no sound
    static NotificationSound none() { return {}; }
    static NotificationSound defaultSound() { return NotificationSound(Kind::Default, {}); }
    static NotificationSound named(const QString &fileName) { return NotificationSound(Kind::Named, fileName); }

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }  // empty unless Named

    bool operator==(const NotificationSound &) const = default;

private:
    NotificationSound(Kind kind, const QString &name) : m_kind(kind), m_name(name) {}

    Kind m_kind = Kind::None;
    QString m_name;
};

// A calendar trigger: a Gregorian date and a clock's hour and minute, with the offset
// from UTC of that clock. It names one instant (the place's clock time at the place's
// offset on that day), so a request fires at the same moment whatever the device's own
// time zone is, before or after it changes. The date, hour and minute are what the
// notification's texts say.
struct NotificationDateComponents
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    // Seconds east of UTC of the clock that reads this date and minute.
    int utcOffsetSeconds = 0;

    // The offsets in use on Earth, as seconds east of UTC.
    static constexpr int kMaxOffsetSeconds = 14 * 3600;

    // A real Gregorian date, hour 0-23, minute 0-59, an offset within +-14 hours.
    bool isValid() const;
    // yyyyMMddhhmm as one number: the clock's reading, not the instant.
    qint64 minuteKey() const;
    // The instant, in seconds since the epoch.
    qint64 instantSecs() const;
    // The instant in UTC.
    QDateTime instant() const;
    // The date and minute of `dateTime` in its own time zone, with its offset there.
    static NotificationDateComponents fromDateTime(const QDateTime &dateTime);
    // The minute that holds `instant`, read on a clock `offsetSeconds` east of UTC.
    static NotificationDateComponents atOffset(const QDateTime &instant, int offsetSeconds);

    bool operator==(const NotificationDateComponents &) const = default;
};

// What a notification stands for, whatever its texts and language. At most one
// notification and one sound of a slot are delivered in one minute, by whichever process
// comes first, so a re-arm in another language during the minute, or the home tab's own
// athan, never repeats what was already shown or heard.
namespace NotificationSlot {
// "athan/<prayer>", prayer 0 Fajr .. 5 Ishaa (Jumu'ah is Dhuhr's).
QString athan(int prayer);
// "reminder/<number>/<prayer>".
QString reminder(int number, int prayer);
// "notice": the one asking the user to open the application.
QString notice();
// What the sound of a request of this slot is played for: an athan's, a reminder's, or
// neither (the notice, and requests of the formats that kept no slot).
SoundLibrary::Purpose soundPurpose(const QString &slot);
} // namespace NotificationSlot

// One local notification to deliver once at its trigger minute.
struct NotificationRequest
{
    QString identifier;  // adding a request with the identifier of a pending one replaces it
    QString title;
    QString body;
    NotificationSound sound;
    NotificationDateComponents trigger;
    bool repeats = false;  // only one-shot requests are supported; must be false
    // NotificationSlot; empty when the texts alone say what it is (then a request with
    // the same title and body counts as the same notification).
    QString slot;

    bool operator==(const NotificationRequest &) const = default;
};

// What became of one request handed to the centre.
enum class ArmOutcome {
    Armed,        // kept; delivered at its minute
    AlreadyPast,  // its minute is over (or it was already shown in it): accepted, never fires
    Failed,       // not kept: invalid, or the centre could not store it
};

struct ArmResult
{
    ArmOutcome outcome = ArmOutcome::Armed;
    QString error;  // why, when Failed; empty otherwise

    bool operator==(const ArmResult &) const = default;
};

enum class AuthorizationOption { Alert = 0x1, Sound = 0x2, Badge = 0x4 };
Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(AuthorizationOptions)

enum class AuthorizationStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

// The device's notification centre. Every completion is called exactly once, later,
// on the thread the centre lives on (the main thread), never inside the call that
// passed it.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    // `error` is empty when there is none.
    using AuthorizationCompletion = std::function<void(bool granted, const QString &error)>;
    using AddCompletion = std::function<void(const QString &error)>;
    // One result per request of the batch, in its order.
    using BatchCompletion = std::function<void(const QList<ArmResult> &results)>;

    explicit NotificationCenter(QObject *parent = nullptr) : QObject(parent) {}

    // Asks permission to notify with these options; the answer is the user's decision.
    // On this desktop the application's own question is the system's prompt: while the
    // user has not decided, the completion waits for setUserDecision().
    virtual void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion) = 0;
    virtual AuthorizationStatus authorizationStatus() const = 0;
    // The one place the user's decision is recorded (the answer to the application's
    // question, or a change made in its settings); every request waiting for it is then
    // answered.
    virtual void setUserDecision(bool allowed) = 0;

    // Arms a request. A request whose minute is already over is accepted (no error)
    // but never fires and is not pending; one for the current minute fires at once.
    // An invalid trigger or a repeating request completes with an error.
    virtual void add(const NotificationRequest &request, AddCompletion completion = {}) = 0;
    // Arms the requests as add() would one by one. A centre that keeps its requests in a
    // file writes them at once: all of them are kept, or each one that would have been
    // armed completes as Failed. This implementation calls add() for each, and cannot
    // tell a past request from an armed one.
    virtual void addBatch(const QList<NotificationRequest> &requests, BatchCompletion completion = {});
    // Makes the requests the application's whole pending set, as removeAllPendingRequests()
    // followed by addBatch() would, but without a moment in between: a centre that keeps
    // its requests in a file replaces them in one durable write, and when that write fails
    // the previous set stays armed. This implementation makes the two calls.
    virtual void replacePendingRequests(const QList<NotificationRequest> &requests, BatchCompletion completion = {});
    virtual void removeAllPendingRequests() = 0;
    // Requests that are armed and not delivered yet, by trigger time.
    virtual QList<NotificationRequest> pendingRequests() const = 0;

    // Claims the sound of `slot` for the minute `minute` (its instant, whatever clock
    // reads it); true for the first caller only, across every process that shares the centre's requests. Whoever
    // plays an athan or a reminder sound claims it first. This implementation remembers
    // the claims of this process.
    virtual bool claimSound(const QString &slot, const NotificationDateComponents &minute);

    // Whether what is armed is delivered only while the application runs: no other
    // process (the companion) can read it. False here.
    virtual bool deliversOnlyWhileOpen() const { return false; }
    // Whether what this application arms is refused because the file that keeps it was
    // written by a newer version of the application (which this one never changes).
    // False here.
    virtual bool refusedByNewerVersion() const { return false; }
    // Whether what the application arms cannot be kept for want of a file that can be
    // written (a full disk, a data folder or file that is only read): nothing new is armed
    // until a write is kept. Not said of a newer version's file (refusedByNewerVersion()).
    // False here.
    virtual bool cannotArm() const { return false; }

    // A new random identifier (upper-case UUID text), different on every call.
    static QString newIdentifier();

    // The centre chosen at start-up. Until one is installed: an in-memory fake that
    // grants permission and delivers nothing.
    static NotificationCenter &current();
    // Takes no ownership; nullptr restores the in-memory fake.
    static void setCurrent(NotificationCenter *center);

signals:
    // deliversOnlyWhileOpen(), refusedByNewerVersion() or cannotArm() has changed.
    void storeStatusChanged();
    // The user's decision was recorded (setUserDecision), wherever it was made.
    void authorizationChanged();

private:
    QMutex m_soundClaimsMutex;
    QSet<QPair<QString, qint64>> m_soundClaims;  // slot, instant in seconds
};
