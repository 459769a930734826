// The whole application while its data folder fills up, as a user lives it:
//
//   app_disk_full_check --choice=12-hour|arabic
//       the check (exit 0 passed, 1 failed, 77 skipped: no mount namespace of its own,
//       or no libfaketime)
//   app_disk_full_check --app [--when-full=12-hour|arabic]
//       the application itself, as the program `tuvalek` runs it (TuvalekApp::run), with
//       a user at its window; started by the check
//
// The data folder is a small tmpfs in a mount namespace of the check's own, which the
// application inherits; the application's clock is faked (libfaketime) and runs on from
// the moment it starts, its timers run in real time. Makkah chosen by hand, English,
// 24-hour times and notifications allowed, as an existing user has them:
//   1. On 10 March at 10:00 the application is opened and arms the week; it is closed.
//   2. On 17 March at 09:59:30 it is opened again and arms the new week. At 10:00 (or,
//      on a machine so busy that the application has not opened by then, once it has)
//      the data folder fills to its last byte. The user, at the window, makes a choice
//      that changes the notifications, with real clicks on the real screens: the 12-hour
//      format (side menu, settings, date and time, time format) or Arabic (side menu,
//      language); each click once its control can take it, the next page or the choice
//      shown chosen telling that it did. At 10:01 (or once the full disk has shown what
//      it does, when that takes longer) the space comes back.
//   3. Within two minutes, in the files (read read-only, as the application runs): the
//      week from 17 March is armed whole, its athans titled as the choice asks, and the
//      settings file and the suite shared with the widget hold the choice. The user was
//      told that settings could not be saved, and the alert went by itself. The
//      application then quits with status 0.
// Everything the application prints is shown as it comes, with what the user does and
// sees ("user: ..."); DISK_FULL_CHECK_SHOTS names a folder for pictures of the window.

#include "DrawnItems.h"
#include "FakedClock.h"
#include "PrivateMounts.h"
#include "ReadOnlyAppFiles.h"
#include "RealAppHome.h"
#include "SignalProgram.h"
#include "Waits.h"

#include "engine/ClockTextFormat.h"
#include "platform/NotificationStore.h"
#include "platform/QuitOnSignals.h"
#include "platform/SettingsStore.h"
#include "shell/PresentationStack.h"
#include "shell/PressRouter.h"
#include "shell/TuvalekApp.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

constexpr int Skipped = 77;

int g_failures = 0;

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void check(bool ok, const QString &what)
{
    say(QStringLiteral("%1: %2").arg(ok ? QStringLiteral("ok") : QStringLiteral("FAILED"), what));
    if (!ok)
        ++g_failures;
}

// What the user changes on screen while the disk is full, and what the files must then say.
struct OnScreenChoice
{
    const char *name;
    // What the user clicks, in turn, and on which page: texts by their localisation id, or
    // as they stand (`asShown`); neither for the side menu's button.
    struct Click
    {
        const char *page;
        const char *textId;
        const char *asShown;
    };
    QList<Click> clicks;
    // How the user sees that the last click took, and whether the window shows it; the
    // item is the control that click was on, or null once the click has removed it.
    const char *shownChosen;
    bool (*isShownChosen)(QQuickWindow &window, QQuickItem *lastControl);
    // An athan's title once the choice is armed.
    QString (*title)(const NotificationRequest &);
    // The choice in the settings file and in the suite shared with the widget.
    const char *settingsKey;
    QVariant settingsValue;
    const char *suiteKey;
    QVariant suiteValue;
};

QString clockOf(const NotificationRequest &r, bool twelveHour)
{
    return ClockTextFormat::clockText(r.trigger.hour, r.trigger.minute, twelveHour);
}

QString englishTitle(const NotificationRequest &r)
{
    return QStringLiteral("Tuvalek(%1)").arg(clockOf(r, false));
}

QPointF centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

QQuickItem *menuButtonOnScreen(QQuickWindow &window)
{
    return topmostDrawnOfType(window, "ButtonMenu");
}

// The option row a text belongs to, ticked or not.
bool rowIsTicked(QQuickWindow &, QQuickItem *text)
{
    for (QQuickItem *item = text; item; item = item->parentItem()) {
        const QVariant chosen = item->property("chosen");
        if (chosen.isValid())
            return chosen.toBool();
    }
    return false;
}

// The window made anew in Arabic: the home tab laid out right to left, its side menu's
// button at the right.
bool homeIsRightToLeft(QQuickWindow &window, QQuickItem *)
{
    QQuickItem *button = menuButtonOnScreen(window);
    return button && centreOf(button).x() > window.width() / 2.0;
}

const OnScreenChoice kChoices[] = {
    {"12-hour",
     {{"the home tab", nullptr, nullptr},
      {"the side menu", "SETTINGS", nullptr},
      {"the settings", "DATE_AND_TIME_SETTINGS", nullptr},
      {"the date and time settings", "HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT", nullptr},
      {"the time format page", "USE_12_HOUR_FORMAT_1_PM", nullptr}},
     "the 12-hour format ticked",
     rowIsTicked,
     [](const NotificationRequest &r) { return QStringLiteral("Tuvalek(%1)").arg(clockOf(r, true)); },
     "time_format_value", QStringLiteral("TIME_12"), "widgets_time_format", QStringLiteral("TIME_12")},
    {"arabic",
     {{"the home tab", nullptr, nullptr},
      {"the side menu", "LANGUAGE", nullptr},
      {"the language page", nullptr, "عربية"}},
     "the home tab in Arabic, laid out right to left",
     homeIsRightToLeft,
     [](const NotificationRequest &r) { return u'(' + clockOf(r, false) + QStringLiteral(")توفالك"); },
     "language_index", qlonglong(1), "widgets_language_index", qlonglong(1)},
};

const OnScreenChoice *choiceNamed(const QByteArray &name)
{
    for (const OnScreenChoice &choice : kChoices) {
        if (name == choice.name)
            return &choice;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------
// The user at the application's window (in the application's process).

// The topmost text on screen that reads `text`, its centre inside the window.
QQuickItem *textOnScreen(QQuickWindow &window, const QString &text)
{
    QQuickItem *found = nullptr;
    const QRectF windowRect(0, 0, window.width(), window.height());
    for (QQuickItem *item : drawnItems(window)) {
        if (QByteArray(item->metaObject()->className()) == "QQuickText" && item->property("text").toString() == text
            && windowRect.contains(centreOf(item)))
            found = item;
    }
    return found;
}

// An alert on screen: a popup with a button to dismiss it.
struct AlertOnScreen
{
    QQuickItem *box = nullptr;
    QString title;
    QString message;
    QQuickItem *dismiss = nullptr;
};

QList<AlertOnScreen> alertsOnScreen(QQuickWindow &window)
{
    QList<AlertOnScreen> alerts;
    const QString dismissText = qtTrId("DISMISS");
    const QList<QQuickItem *> drawn = drawnItems(window);
    for (QQuickItem *item : drawn) {
        if (QByteArray(item->metaObject()->className()) != "QQuickText"
            || item->property("text").toString() != dismissText)
            continue;
        QQuickItem *box = item->parentItem();
        while (box && !box->inherits("QQuickPopupItem"))
            box = box->parentItem();
        if (!box)
            continue;
        AlertOnScreen alert{box, {}, {}, item};
        // Its title first, then its message, as they are stacked.
        QStringList texts;
        for (QQuickItem *text : drawn) {
            if (text != item && box->isAncestorOf(text) && QByteArray(text->metaObject()->className()) == "QQuickText")
                texts << text->property("text").toString();
        }
        alert.title = texts.value(0);
        alert.message = texts.value(1);
        alerts << alert;
    }
    return alerts;
}

QString clockNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Once the data folder is full, clicks its way to the choice as a user does: each control
// once its page is on screen and has settled, and only where a click on it can take (no
// screen or alert over it, no page still sliding in); then the next page, or the choice
// shown chosen, shows that the click took. A step that does not come within the bound
// (twice the time the application took to open, at least 30 s) is said, naming it, and
// the user stops there. All along, alerts are read as they come and go, and one is
// closed only when it stands in the way.
class ScreenUser : public QObject
{
public:
    ScreenUser(QQuickWindow *window, const OnScreenChoice *choice, const QElapsedTimer &sinceStart)
        : QObject(window)
        , m_window(window)
        , m_choice(choice)
        , m_dataDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        , m_shots(qEnvironmentVariable("DISK_FULL_CHECK_SHOTS"))
        , m_sinceStart(sinceStart)
    {
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
        m_tick.start(200);
    }

private:
    bool folderIsFull() const
    {
        QStorageInfo storage(m_dataDir);
        storage.refresh();
        return storage.bytesAvailable() == 0;
    }

    void shot(const QString &name)
    {
        if (!m_shots.isEmpty())
            m_window->grabWindow().save(QDir(m_shots).filePath(name + QStringLiteral(".png")));
    }

    QQuickItem *control(qsizetype click) const
    {
        const OnScreenChoice::Click &c = m_choice->clicks[click];
        if (!c.textId && !c.asShown)
            return menuButtonOnScreen(*m_window);
        return textOnScreen(*m_window, c.textId ? qtTrId(c.textId) : QString::fromUtf8(c.asShown));
    }

    QString controlName(qsizetype click) const
    {
        const OnScreenChoice::Click &c = m_choice->clicks[click];
        if (!c.textId && !c.asShown)
            return QStringLiteral("the side menu's button");
        return QLatin1Char('"') + (c.textId ? qtTrId(c.textId) : QString::fromUtf8(c.asShown)) + QLatin1Char('"');
    }

    static bool isSaveAlert(const AlertOnScreen &alert) { return alert.title == qtTrId("SETTINGS_CANNOT_BE_SAVED"); }

    static QString alertName(const AlertOnScreen &alert)
    {
        return isSaveAlert(alert) ? QStringLiteral("the alert that settings cannot be saved")
                                  : QStringLiteral("the alert \"%1\"").arg(alert.title);
    }

    // What lies over `item` where the user would click it: an alert, another screen or a
    // layer of one (the side menu); null when nothing does.
    QQuickItem *coveredBy(QQuickItem *item) const
    {
        QQuickItem *scope = PresentationStack::instance()->inputScope(m_window, centreOf(item));
        return scope && scope != item && !scope->isAncestorOf(item) ? scope : nullptr;
    }

    QString describe(QQuickItem *cover) const
    {
        for (const AlertOnScreen &alert : alertsOnScreen(*m_window)) {
            if (alert.box == cover)
                return alertName(alert);
        }
        return QStringLiteral("a screen of type %1").arg(QLatin1String(cover->metaObject()->className()));
    }

    // Why a click on `item` would not take now; empty when it would.
    QString whyNotClickable(QQuickItem *item)
    {
        const QPointF centre = centreOf(item);
        const auto before = m_centres.constFind(item);
        const bool settled = before != m_centres.cend() && *before == centre;
        m_centres.insert(item, centre);
        if (!item->isEnabled())
            return QStringLiteral("it is disabled");
        for (QQuickItem *drawn : drawnItems(*m_window)) {
            if (drawn->inherits("QQuickStackView") && drawn->property("busy").toBool())
                return QStringLiteral("a page is still sliding in or out");
            if (drawn->inherits("QQuickPopupItem") && drawn->parent() && !drawn->parent()->property("opened").toBool())
                return QStringLiteral("a screen is still opening or closing");
        }
        if (QQuickItem *cover = coveredBy(item))
            return QStringLiteral("%1 lies over it").arg(describe(cover));
        if (PressRouter::instance()->inputGuarded())
            return QStringLiteral("clicks are still held after a screen closed");
        if (!settled)
            return QStringLiteral("it is still moving");
        return {};
    }

    void fail(const QString &what)
    {
        say(QStringLiteral("user: FAILED: %1").arg(what));
        shot(QStringLiteral("lost"));
        m_done = true;
    }

    QString seconds(qint64 msecs) const { return QString::number(msecs / 1000.0, 'f', 1); }

    // A click at a control's centre. The click runs the events it causes, a page's deferred
    // deletion among them, so it is given the point: the control may be gone when it returns.
    void click(QPointF at)
    {
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        m_step.start();
        m_centres.clear();
    }

    void tick()
    {
        watchAlerts();
        if (!m_choice || m_done)
            return;
        if (!m_homeSeen) {
            if (!menuButtonOnScreen(*m_window))
                return;
            m_homeSeen = true;
            m_boundMs = std::max<qint64>(30000, 2 * m_sinceStart.elapsed());
            say(QStringLiteral("user: the home tab is on screen at %1, %2 s after the start; each step is given %3 s")
                    .arg(clockNow(), seconds(m_sinceStart.elapsed()), seconds(m_boundMs)));
        }
        if (!m_fullSeen) {
            if (!folderIsFull())
                return;
            m_fullSeen = true;
            say(QStringLiteral("user: the data folder is full at %1").arg(clockNow()));
            m_step.start();
            return;
        }
        const bool overdue = m_step.elapsed() > m_boundMs;
        if (!m_closing.isEmpty()) {
            const auto alerts = alertsOnScreen(*m_window);
            const bool stillUp = std::any_of(alerts.cbegin(), alerts.cend(),
                                             [this](const AlertOnScreen &a) { return a.box == m_closingBox; });
            if (!stillUp) {
                m_closing.clear();
                m_closingBox = nullptr;
                m_step.start();
            } else if (overdue) {
                fail(QStringLiteral("%1 did not close within %2 s of the click on its button")
                         .arg(m_closing, seconds(m_boundMs)));
            }
            return;
        }
        const qsizetype last = m_choice->clicks.size() - 1;
        if (m_next > last) {
            if (m_choice->isShownChosen(*m_window, m_lastControl)) {
                say(QStringLiteral("user: made the choice (%1), %2, at %3")
                        .arg(QLatin1String(m_choice->name), QLatin1String(m_choice->shownChosen), clockNow()));
                m_done = true;
                QTimer::singleShot(2000, this, [this] { shot(QStringLiteral("chosen")); });
            } else if (overdue) {
                fail(QStringLiteral("%1 did not show within %2 s of the click on %3")
                         .arg(QLatin1String(m_choice->shownChosen), seconds(m_boundMs), controlName(last)));
            }
            return;
        }
        const QString page = QLatin1String(m_choice->clicks[m_next].page);
        QQuickItem *item = control(m_next);
        if (!item) {
            if (overdue) {
                fail(m_next == 0 ? QStringLiteral("%1 was not on screen within %2 s of the disk filling")
                                       .arg(page, seconds(m_boundMs))
                                 : QStringLiteral("%1 did not open within %2 s of the click on %3")
                                       .arg(page, seconds(m_boundMs), controlName(m_next - 1)));
            }
            return;
        }
        const QString notClickable = whyNotClickable(item);
        if (notClickable.isEmpty()) {
            say(QStringLiteral("user: clicks %1 on %2 at %3").arg(controlName(m_next), page, clockNow()));
            // Held before the click: a click that closes the control's page frees it, and
            // the pointer is then null rather than left on freed memory.
            m_lastControl = item;
            click(centreOf(item));
            ++m_next;
            return;
        }
        // An alert over the page takes the clicks: read, then closed.
        if (QQuickItem *cover = coveredBy(item)) {
            for (const AlertOnScreen &alert : alertsOnScreen(*m_window)) {
                if (alert.box != cover || !whyNotClickable(alert.dismiss).isEmpty())
                    continue;
                m_closing = alertName(alert);
                m_closingBox = alert.box;
                say(QStringLiteral("user: closes %1 to go on at %2").arg(m_closing, clockNow()));
                click(centreOf(alert.dismiss));
                return;
            }
        }
        if (overdue) {
            fail(QStringLiteral("%1 on %2 could not be clicked for %3 s: %4")
                     .arg(controlName(m_next), page, seconds(m_boundMs), notClickable));
        }
    }

    // Says each alert as it comes (and takes its picture) and as it goes.
    void watchAlerts()
    {
        QHash<QString, int> now;
        for (const AlertOnScreen &alert : alertsOnScreen(*m_window)) {
            const QString name = alertName(alert);
            if (const auto shown = m_alertsShown.constFind(name); shown != m_alertsShown.cend()) {
                now.insert(name, *shown);
                continue;
            }
            now.insert(name, ++m_alertShots);
            say(QStringLiteral("user: sees %1: \"%2\" at %3").arg(name, alert.message, clockNow()));
            shot(QStringLiteral("alert-%1").arg(m_alertShots));
        }
        for (auto shown = m_alertsShown.cbegin(); shown != m_alertsShown.cend(); ++shown) {
            if (!now.contains(shown.key())) {
                say(QStringLiteral("user: %1 is gone at %2").arg(shown.key(), clockNow()));
                shot(QStringLiteral("alert-%1-gone").arg(shown.value()));
            }
        }
        m_alertsShown = now;
    }

    QQuickWindow *const m_window;
    const OnScreenChoice *const m_choice;
    const QString m_dataDir;
    const QString m_shots;
    const QElapsedTimer m_sinceStart;
    QTimer m_tick;
    QElapsedTimer m_step;
    qint64 m_boundMs = 30000;
    qsizetype m_next = 0;
    QPointer<QQuickItem> m_lastControl;
    // Where the controls looked at since the last click were at the last tick: one that
    // stays put from one tick to the next has settled.
    QHash<const QQuickItem *, QPointF> m_centres;
    // The alert being closed, while it is still up.
    QString m_closing;
    QPointer<QQuickItem> m_closingBox;
    // The alerts on screen, each with the number of its picture.
    QHash<QString, int> m_alertsShown;
    int m_alertShots = 0;
    bool m_homeSeen = false;
    bool m_fullSeen = false;
    bool m_done = false;
};

int runApplication(char *program, const OnScreenChoice *choice)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [choice, sinceStart](QQmlApplicationEngine &engine) {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
            new ScreenUser(window, choice, sinceStart);
        else
            say(QStringLiteral("user: FAILED: no window"));
    };
    int argc = 1;
    char *argv[] = {program, nullptr};
    return TuvalekApp::run(argc, argv, options);
}

// ---------------------------------------------------------------------------------
// The check (in its own process, in its own mount namespace).

const QTimeZone kRiyadh("Asia/Riyadh");
const QDate kFirstDay(2026, 3, 10);
const QDate kWeekLater = kFirstDay.addDays(7);

// Bounds of the waits, wide enough for a machine so busy that the application takes half
// a minute to open: for an opening, until the week is armed and the home tab on screen;
// and for the user at the window, who says each step, the silence after which it is stuck.
constexpr int kOpeningSecs = 180;
constexpr int kSilenceSecs = 120;

QString notificationsFile(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("notifications.sqlite"));
}
QString settingsFile(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("settings.sqlite"));
}
QString suiteFile(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("group.com.vantoreapp.tuvalek.sqlite"));
}

QDate dayOf(const NotificationRequest &r)
{
    return QDate(r.trigger.year, r.trigger.month, r.trigger.day);
}

// What the notification file holds armed, read read-only, and why it is not one whole week
// from `first` (every prayer of each day once, on the first day those still to come at
// `from`, and the notice after them), empty when it is.
struct ArmedWeek
{
    QList<NotificationRequest> athans;
    std::optional<NotificationRequest> notice;
    QString problem;
};

ArmedWeek armedWeek(const QString &dataDir, const QDate &first, const QDateTime &from)
{
    ArmedWeek week;
    const QList<NotificationRequest> pending = ReadOnlyAppFiles::pendingNotifications(notificationsFile(dataDir));
    std::map<QString, int> perDayAndSlot;
    for (const NotificationRequest &r : pending) {
        if (r.slot == NotificationSlot::notice()) {
            week.notice = r;
        } else if (r.slot.startsWith(QStringLiteral("athan/"))) {
            week.athans.append(r);
            ++perDayAndSlot[dayOf(r).toString(Qt::ISODate) + QLatin1Char(' ') + r.slot];
        } else {
            week.problem = QStringLiteral("a request \"%1\" that is no athan").arg(r.title);
        }
    }
    for (const NotificationRequest &r : std::as_const(week.athans)) {
        if (dayOf(r) < first || dayOf(r) > first.addDays(6))
            week.problem = QStringLiteral("an athan on %1").arg(dayOf(r).toString(Qt::ISODate));
        else if (r.trigger.instant() < from.addSecs(-60))
            week.problem = QStringLiteral("an athan whose minute was over, %1").arg(r.trigger.instant().toString());
    }
    for (const auto &[dayAndSlot, count] : perDayAndSlot) {
        if (count > 1)
            week.problem = QStringLiteral("%1 armed %2 times").arg(dayAndSlot).arg(count);
    }
    for (int d = 0; d < 7; ++d) {
        const QDate day = first.addDays(d);
        const auto count = std::count_if(week.athans.cbegin(), week.athans.cend(),
                                         [&](const NotificationRequest &r) { return dayOf(r) == day; });
        // Fajr and Sunrise are over by 10:00 on the first day.
        if (count < (d == 0 ? 4 : 6) || count > 6)
            week.problem = QStringLiteral("%1 athans on %2").arg(count).arg(day.toString(Qt::ISODate));
    }
    if (!week.notice)
        week.problem = QStringLiteral("no notice after the week");
    if (pending.isEmpty())
        week.problem = QStringLiteral("nothing armed");
    return week;
}

bool waitFor(const std::function<bool()> &done, int limitMsecs)
{
    return Waits::until(done, limitMsecs);
}

// The application in its own process, what it prints shown here as it comes.
class RunningApplication
{
public:
    RunningApplication(const QProcessEnvironment &env, const QStringList &arguments, const char *name)
        : m_name(name)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { readLines(); });
        m_started.start();
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--app")} + arguments);
    }
    ~RunningApplication()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    qint64 elapsedMsecs() const { return m_started.elapsed(); }
    // Also while it is being started.
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    qsizetype linesSaid() const { return m_said.size(); }
    // The lines said so far that hold `text`, from line `from` on.
    QStringList said(const QString &text, qsizetype from = 0) const { return m_said.mid(from).filter(text); }
    QStringList saidBefore(qsizetype end, const QString &text) const { return m_said.mid(0, end).filter(text); }

    // SIGTERM, as a logout sends it; true when the application quit with status 0.
    bool quit()
    {
        if (!signalProgram(m_process, SIGTERM)) {
            readLines();
            return false;  // it had ended before
        }
        // Within the longest the program keeps a quit signal (its watchdogs), and 5 s for
        // the kernel to take it down on a busy machine.
        const bool ended = waitFor([this] { return m_process.state() == QProcess::NotRunning; },
                                   int(QuitOnSignals::kLongestQuitSeconds) * 1000 + 5000);
        readLines();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    void readLines()
    {
        m_pending += QString::fromUtf8(m_process.readAll());
        for (qsizetype end; (end = m_pending.indexOf(QLatin1Char('\n'))) >= 0;) {
            const QString line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            m_said.append(line);
            std::printf("  [%s +%5.1f s] %s\n", m_name, m_started.elapsed() / 1000.0, line.toUtf8().constData());
            std::fflush(stdout);
        }
    }

    const char *m_name;
    QProcess m_process;
    QElapsedTimer m_started;
    QString m_pending;
    QStringList m_said;
};

QProcessEnvironment applicationEnvironment(const QTemporaryDir &home, const QString &runtime,
                                           const QDateTime &clockStart)
{
    QProcessEnvironment env = realAppEnvironment(home, QStringLiteral("tuvalek.*.info=true"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Riyadh"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    startClockAt(env, clockStart);
    return env;
}

// Before the first day: Makkah, 24-hour times chosen, notifications allowed.
void writeExistingUserHome(const QString &dataDir)
{
    writeMakkahHome(dataDir);
    {
        SettingsStore settings(settingsFile(dataDir));
        settings.setInt(QStringLiteral("time_format"), 2);
        settings.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_24"));
        settings.setString(QStringLiteral("time_format_value_msg"), QStringLiteral("USE_24_HOUR_FORMAT_13_00"));
        settings.sync();
    }
    NotificationStore(notificationsFile(dataDir))
        .setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
}

QString weekText(const ArmedWeek &week)
{
    return week.problem.isEmpty() ? QStringLiteral("%1 athans and the notice").arg(week.athans.size()) : week.problem;
}

int runCheck(const OnScreenChoice &choice)
{
    QProcessEnvironment probe;
    if (!startClockAt(probe, QDateTime::currentDateTime())) {
        say(QStringLiteral("libfaketime not found (Debian package faketime): skipped."));
        return Skipped;
    }
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString dataDir = realAppDataDir(home);
    SmallTmpfs folder(dataDir, 16 * 1024 * 1024);
    if (!folder.isMounted()) {
        say(QStringLiteral("no mount namespace of its own here: the data folder cannot be filled for real; skipped."));
        return Skipped;
    }
    writeExistingUserHome(dataDir);

    // 1. The first day: the week is armed.
    {
        const QDateTime opened(kFirstDay, QTime(10, 0), kRiyadh);
        say(QStringLiteral("== %1: the application is opened").arg(opened.toString(Qt::ISODate)));
        RunningApplication app(applicationEnvironment(home, runtime.path(), opened), {}, "first day");
        ArmedWeek week;
        waitFor(
            [&] {
                week = armedWeek(dataDir, kFirstDay, opened);
                return week.problem.isEmpty() || !app.running();
            },
            kOpeningSecs * 1000);
        const bool armed = week.problem.isEmpty();
        check(armed, QStringLiteral("the week from %1 is armed (%2)").arg(kFirstDay.toString(Qt::ISODate), weekText(week)));
        // The file holds the week before the save has finished; the application says so
        // once it has.
        const QString armedLine = QStringLiteral("Prayer notifications armed from %1 to %2")
                                      .arg(kFirstDay.toString(Qt::ISODate), kFirstDay.addDays(6).toString(Qt::ISODate));
        waitFor([&] { return !app.said(armedLine).isEmpty() || !app.running(); },
                std::max<int>(0, kOpeningSecs * 1000 - int(app.elapsedMsecs())));
        const QStringList saidArmed = app.said(armedLine);
        check(!saidArmed.isEmpty(), QStringLiteral("the application says it: %1").arg(saidArmed.value(0)));
        check(app.quit(), QStringLiteral("the application quits with status 0"));
        if (!armed)
            return 1;
    }

    // 2. A week later, open from 09:59:30: the disk fills at 10:00, the choice is made on
    //    screen, the space comes back at 10:01. On a machine too busy to keep that time
    //    the moments move on, not the story: the disk fills once the application has
    //    opened (the week armed, the home tab on screen), and the space comes back once
    //    the full disk has shown what it does. Every wait has a bound, and what did not
    //    come within it is said.
    constexpr int LeadSecs = 30;
    const QDateTime opened(kWeekLater, QTime(9, 59, 60 - LeadSecs), kRiyadh);
    say(QStringLiteral("== %1: the application is opened again").arg(opened.toString(Qt::ISODate)));
    RunningApplication app(applicationEnvironment(home, runtime.path(), opened),
                           {QStringLiteral("--when-full=%1").arg(QLatin1String(choice.name))}, "a week later");
    const auto appClock = [&] { return opened.addMSecs(app.elapsedMsecs()); };
    const auto appTime = [&] { return appClock().toString(QStringLiteral("HH:mm:ss")); };
    const auto waitUntil = [&](const QTime &time) {
        const QDateTime moment(kWeekLater, time, kRiyadh);
        waitFor([&] { return appClock() >= moment || !app.running(); }, int(appClock().msecsTo(moment)) + 1000);
    };
    const auto failed = [&] {
        say(QStringLiteral("app_disk_full (%1): FAILED").arg(QLatin1String(choice.name)));
        return 1;
    };

    ArmedWeek before;
    const QString armedLine = QStringLiteral("Prayer notifications armed from %1 to %2")
                                  .arg(kWeekLater.toString(Qt::ISODate), kWeekLater.addDays(6).toString(Qt::ISODate));
    const auto armedAndSaid = [&] { return before.problem.isEmpty() && !app.said(armedLine).isEmpty(); };
    waitFor(
        [&] {
            before = armedWeek(dataDir, kWeekLater, opened);
            return armedAndSaid() || !app.running();
        },
        kOpeningSecs * 1000);
    const bool armedAtOpening = armedAndSaid();
    check(armedAtOpening,
          QStringLiteral("the week from %1 is armed, and said to be, %2 s after the opening (%3)")
              .arg(kWeekLater.toString(Qt::ISODate))
              .arg(app.elapsedMsecs() / 1000.0, 0, 'f', 1)
              .arg(weekText(before)));
    check(std::all_of(before.athans.cbegin(), before.athans.cend(),
                      [](const NotificationRequest &r) { return r.title == englishTitle(r); }),
          QStringLiteral("its athans are titled in English with 24-hour times (\"%1\")").arg(before.athans.value(0).title));
    const QString homeLine = QStringLiteral("user: the home tab is on screen");
    const bool homeShown = waitFor([&] { return !app.said(homeLine).isEmpty() || !app.running(); },
                                   std::max<int>(0, kOpeningSecs * 1000 - int(app.elapsedMsecs())))
        && !app.said(homeLine).isEmpty();
    check(homeShown, QStringLiteral("the home tab is on screen within %1 s of the opening").arg(kOpeningSecs));
    if (!armedAtOpening || !homeShown)
        return failed();

    waitUntil(QTime(10, 0));
    folder.fill();
    const qsizetype linesAtFull = app.linesSaid();
    const qint64 freeBytes = QStorageInfo(dataDir).bytesAvailable();
    say(QStringLiteral("== %1: the data folder is filled (%2 bytes free); in it:").arg(appTime()).arg(freeBytes));
    for (const QFileInfo &file : QDir(dataDir).entryInfoList(QDir::Files, QDir::Name)) {
        if (file.fileName() != QStringLiteral("filler"))
            say(QStringLiteral("   %1: %2 bytes").arg(file.fileName()).arg(file.size()));
    }
    check(freeBytes == 0, QStringLiteral("the data folder is full"));

    const QString chosenLine = QStringLiteral("user: made the choice");
    qsizetype userLines = 0;
    QElapsedTimer silent;
    silent.start();
    waitFor(
        [&] {
            if (const qsizetype n = app.said(QStringLiteral("user: ")).size(); n != userLines) {
                userLines = n;
                silent.start();
            }
            return !app.said(chosenLine).isEmpty() || !app.said(QStringLiteral("user: FAILED")).isEmpty()
                || !app.running() || silent.elapsed() > kSilenceSecs * 1000;
        },
        std::numeric_limits<int>::max());
    const bool chosen = !app.said(chosenLine).isEmpty();
    const auto notChosenBecause = [&] {
        const QString stuckLine = QStringLiteral("user: FAILED: ");
        if (const QStringList stuck = app.said(stuckLine); !stuck.isEmpty())
            return stuck.value(0).mid(stuck.value(0).indexOf(stuckLine) + stuckLine.size());
        if (!app.running())
            return QStringLiteral("the application ended");
        return QStringLiteral("the user at the window said nothing for %1 s").arg(kSilenceSecs);
    };
    check(chosen,
          QStringLiteral("the choice (%1) is made on screen while the disk is full%2")
              .arg(QLatin1String(choice.name), chosen ? QString() : QStringLiteral(": ") + notChosenBecause()));
    if (!chosen)
        return failed();

    // The notification store: this week, in this data folder.
    const QString notArmedLine
        = QStringLiteral("Prayer notifications from %1 to %2 not armed")
              .arg(kWeekLater.toString(Qt::ISODate), kWeekLater.addDays(6).toString(Qt::ISODate));
    const auto notStored
        = [&] { return app.said(notArmedLine, linesAtFull).filter(QDir::toNativeSeparators(dataDir)); };
    // Each file the choice goes to. SQLite writes into the room its log already has, so
    // not every change needs new room; what did is kept in memory by the store of that
    // file, which says so naming it.
    const struct
    {
        const char *name;
        QString path;
        QString key;
        QVariant value;
    } choiceFiles[] = {
        {"the settings file", settingsFile(dataDir), QString::fromLatin1(choice.settingsKey), choice.settingsValue},
        {"the suite shared with the widget", suiteFile(dataDir), QString::fromLatin1(choice.suiteKey), choice.suiteValue},
    };
    const auto notSaved = [&](const QString &path) {
        return app.said(QStringLiteral("Settings store %1: cannot save").arg(QDir::toNativeSeparators(path)),
                        linesAtFull);
    };
    const QString toldLine = QStringLiteral("user: sees the alert that settings cannot be saved");
    // Until 10:01, or until the full disk has shown itself: the week not stored, a change
    // kept in memory, the user told.
    const QDateTime spaceBack(kWeekLater, QTime(10, 1), kRiyadh);
    waitFor(
        [&] {
            const bool shown = !notStored().isEmpty()
                && std::any_of(std::cbegin(choiceFiles), std::cend(choiceFiles),
                               [&](const auto &file) { return !notSaved(file.path).isEmpty(); })
                && !app.said(toldLine).isEmpty();
            return (shown && appClock() >= spaceBack) || !app.running();
        },
        std::max<int>(0, int(appClock().msecsTo(spaceBack))) + kSilenceSecs * 1000);
    check(!notStored().isEmpty(),
          QStringLiteral("the week with the choice cannot be stored meanwhile: %1").arg(notStored().value(0)));
    bool keptInMemory = false;
    for (const auto &file : choiceFiles) {
        const QStringList refused = notSaved(file.path);
        const bool written = ReadOnlyAppFiles::settings(file.path)->value(file.key) == file.value;
        keptInMemory = keptInMemory || !refused.isEmpty();
        check(!refused.isEmpty() || written,
              QStringLiteral("%1 took the choice or its store keeps it in memory: %2")
                  .arg(QLatin1String(file.name),
                       !refused.isEmpty() ? refused.value(0)
                       : written          ? QStringLiteral("written into the room its log had")
                                          : QStringLiteral("neither, and nothing said")));
    }
    check(keptInMemory, QStringLiteral("settings changed meanwhile are kept in memory"));

    folder.makeRoom();
    const qsizetype linesAtRoom = app.linesSaid();
    const QDateTime roomAt = appClock();
    say(QStringLiteral("== %1: the space is back (%2 bytes free)").arg(appTime()).arg(QStorageInfo(dataDir).bytesAvailable()));

    // 3. Within two minutes, in the files.
    ArmedWeek after;
    const auto armedAndSaved = [&] {
        after = armedWeek(dataDir, kWeekLater, roomAt);
        if (!after.problem.isEmpty()
            || !std::all_of(after.athans.cbegin(), after.athans.cend(),
                            [&](const NotificationRequest &r) { return r.title == choice.title(r); }))
            return false;
        const auto settings = ReadOnlyAppFiles::settings(settingsFile(dataDir));
        const auto suite = ReadOnlyAppFiles::settings(suiteFile(dataDir));
        return settings->value(QString::fromLatin1(choice.settingsKey)) == choice.settingsValue
            && suite->value(QString::fromLatin1(choice.suiteKey)) == choice.suiteValue;
    };
    // Each look reads three files: once a second is soon enough.
    const bool done = Waits::until(armedAndSaved, 120 * 1000, 1000);
    check(done, QStringLiteral("%1 s after the space came back the week is armed with the choice and the choice is saved")
                    .arg(roomAt.msecsTo(appClock()) / 1000.0, 0, 'f', 1));

    check(after.problem.isEmpty(), QStringLiteral("the week from %1 is armed whole (%2)")
                                       .arg(kWeekLater.toString(Qt::ISODate), weekText(after)));
    check(!after.athans.isEmpty()
              && std::all_of(after.athans.cbegin(), after.athans.cend(),
                             [&](const NotificationRequest &r) { return r.title == choice.title(r); }),
          QStringLiteral("every athan is titled as the choice asks (\"%1\")").arg(after.athans.value(0).title));
    // The athans armed at the opening, at the same moments with the same sounds.
    const auto armedBefore = [&](const NotificationRequest &r) {
        return std::any_of(before.athans.cbegin(), before.athans.cend(), [&](const NotificationRequest &b) {
            return b.slot == r.slot && b.trigger == r.trigger && b.sound == r.sound;
        });
    };
    check(std::all_of(after.athans.cbegin(), after.athans.cend(), armedBefore),
          QStringLiteral("they are the athans of the opening, at the same moments with the same sounds"));
    {
        const std::unique_ptr<SettingsStore> settings = ReadOnlyAppFiles::settings(settingsFile(dataDir));
        const std::unique_ptr<SettingsStore> suite = ReadOnlyAppFiles::settings(suiteFile(dataDir));
        check(settings->value(QString::fromLatin1(choice.settingsKey)) == choice.settingsValue,
              QStringLiteral("the settings file holds %1 = %2")
                  .arg(QLatin1String(choice.settingsKey), settings->string(QString::fromLatin1(choice.settingsKey))));
        check(suite->value(QString::fromLatin1(choice.suiteKey)) == choice.suiteValue,
              QStringLiteral("the suite shared with the widget holds %1 = %2")
                  .arg(QLatin1String(choice.suiteKey), suite->string(QString::fromLatin1(choice.suiteKey))));
        check(settings->intValue(QStringLiteral("save_alarm_state")) == 0,
              QStringLiteral("no re-arm is left waiting in the settings file"));
    }
    // Told, and the alert went by itself once the changes were saved (unless it stood in
    // the way of a click and the user closed it).
    check(!app.saidBefore(linesAtRoom, toldLine).isEmpty(),
          QStringLiteral("the user is told that settings cannot be saved while the disk is full"));
    if (app.said(QStringLiteral("user: closes the alert that settings cannot be saved")).isEmpty()) {
        const QString goneLine = QStringLiteral("user: the alert that settings cannot be saved is gone");
        waitFor([&] { return !app.said(goneLine, linesAtRoom).isEmpty() || !app.running(); }, kSilenceSecs * 1000);
        check(!app.said(goneLine, linesAtRoom).isEmpty(),
              QStringLiteral("the alert goes by itself once they are saved"));
    }
    check(app.quit(), QStringLiteral("the application quits with status 0"));

    if (g_failures)
        return failed();
    say(QStringLiteral("app_disk_full (%1): passed").arg(QLatin1String(choice.name)));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto option = [&](const char *name) -> std::optional<QByteArray> {
        for (int i = 1; i < argc; ++i) {
            const QByteArray argument(argv[i]);
            if (argument.startsWith(name))
                return argument.mid(qsizetype(qstrlen(name)));
        }
        return std::nullopt;
    };
    if (option("--app"))
        return runApplication(argv[0], choiceNamed(option("--when-full=").value_or(QByteArray())));
    const OnScreenChoice *choice = choiceNamed(option("--choice=").value_or(QByteArray()));
    if (!choice) {
        say(QStringLiteral("usage: app_disk_full_check --choice=12-hour|arabic"));
        return 1;
    }
    // Before any thread starts: the data folder's mount then holds for every thread of
    // the check, and for the application it starts.
    PrivateMounts::enter();
    QCoreApplication app(argc, argv);
    return runCheck(*choice);
}
