// The whole application started on a settings file that a damage left in part, or with a
// value out of place, salvaged or not; its week saved as soon as its window is loaded,
// before the splash screen has run, as on a machine so busy that the home refresh's save
// comes due before the main view appears:
//
//   app_start_repair_check --case=NAME [--clock=YYYY-MM-DDTHH:MM]
//       the check (exit 0 passed, 1 failed, 2 a command line that names no check: an
//       unknown case, a clock that does not read or names no moment in New York); with
//       --clock, the application's clock starts at that wall-clock time of New York
//       (libfaketime; exit 77, skipped, without it), and the user's file is the one a user
//       has at that date
//   app_start_repair_check --app
//       the application itself, as the program `tuvalek` runs it (TuvalekApp::run); started
//       by the check
//   app_start_repair_check --case=NAME [--clock=...] --prepare-in=DIR
//       only the damaged home, in DIR (its data folder DIR/data/Tuvalek/tuvalek), to start
//       the application on by hand: HOME=DIR XDG_DATA_HOME=DIR/data tuvalek
//
// The device is in New York. Paris and Yellowknife were chosen from the city search in the
// other season: when their zone last kept another hour than in the week the start arms,
// and the search stored that hour's offset. A week armed on that offset is told from the
// right one on every date. The cases, each a user's file and what a damage did to it:
//   method-index-lost    Bandung, the Muslim World League chosen by hand (the switch at 0,
//                        index 2, its name, "mwl" last used); the application was killed
//                        after a change, before its save; the index's row lost in a salvage.
//   zone-garbled         Paris; bytes of "time_zone" that are not UTF-8, in a file that is
//                        otherwise sound (no salvage).
//   coordinates-lost     Paris; "latitude" and "longitude" gone from a sound file.
//   zone-unknown         Paris, its zone become "Europe/Parks" (text that names no zone), and
//                        another row lost in a salvage.
//   method-code-unknown  Bandung, the Muslim World League chosen by hand; "mwk" (no method)
//                        last used, the index lost in a salvage, its name kept.
//   method-index-and-name-lost
//                        Bandung, the Muslim World League chosen by hand; the rows of the
//                        index and of its name (which Settings shows) lost in a salvage.
//   zone-empty           Paris, its "time_zone" empty in a file otherwise sound, its offset
//                        following the zone (the other season's).
//   zone-link            Yellowknife; nothing damaged. Its zone,
//                        America/Yellowknife, is a link of the zone database.
//   device-zone-link     Accra, found by position on a device in Etc/UTC (the zone such a
//                        fix stores, a link of the zone database); nothing damaged.
// Whatever comes first, the save or the main view: the week armed is the one the user's
// file arms undamaged (the place's clock, the user's method), every athan at its minute,
// and a method chosen by hand keeps its index and its name; or, where the place cannot be
// made whole, nothing is armed for it and it is asked for again.

#include "FakedClock.h"
#include "RealAppHome.h"
#include "UserSettingsFile.h"

#include "coordinators/HomeRefreshService.h"
#include "engine/PrayerCalculation.h"
#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "location/StoredPlace.h"
#include "platform/NotificationStore.h"
#include "platform/SettingsStore.h"
#include "shell/MainViewViewModel.h"
#include "shell/TuvalekApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

const QString kSwitch = QStringLiteral("default_settings_on_off");
const QString kIndex = QStringLiteral("prayer_times_calculation_method_value_Integer");
const QString kName = QStringLiteral("prayer_times_calculation_method");
const QString kUsed = QStringLiteral("method_calcul_used_db");
const QString kZone = QStringLiteral("time_zone");
const char *const kDeviceZone = "America/New_York";

// The exit status of a command line that names no check: not a check that failed (1).
constexpr int kUsageError = 2;

// Long enough for a machine so busy that the application takes a minute to open.
constexpr int kBoundMsecs = 180 * 1000;

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString methodAndPlace(const SettingsStore &s)
{
    const auto shown = [&s](const QString &key) {
        return s.contains(key) ? s.string(key) : QStringLiteral("(lost)");
    };
    return QStringLiteral("method \"%1\" (switch %2, index %3), place %4 in %5")
        .arg(shown(kUsed), shown(kSwitch), shown(kIndex), shown(QStringLiteral("city_country")), shown(kZone));
}

// ---------------------------------------------------------------------------------
// The application (its own process).

// Its week saved the moment its window is loaded, when a save is due; then the main view;
// then the save that follows it, or none where no place is computed for. Quits with 0 once
// the start is over, 1 when it does not end within the bound.
int runApplication(char *program)
{
    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [](QQmlApplicationEngine &engine) {
        HomeRefreshService *home = HomeRefreshService::instance();
        if (home && home->isSaveScheduled()) {
            home->flushPendingSave();
            say(QStringLiteral("app: week saved before the main view: %1").arg(methodAndPlace(*SettingsStore::standard())));
        } else {
            say(QStringLiteral("app: no save due before the main view: %1").arg(methodAndPlace(*SettingsStore::standard())));
        }

        // The main view says that it has appeared (and applied the start-up settings) by its
        // view model's "shown".
        auto *mainViewShown = new bool(false);
        auto *watch = new QTimer(qApp);
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout, qApp, [watch, mainViewShown, &engine] {
            for (QObject *root : engine.rootObjects()) {
                for (const MainViewViewModel *view : root->findChildren<MainViewViewModel *>()) {
                    if (!view->property("shown").toBool())
                        continue;
                    watch->stop();
                    *mainViewShown = true;
                    const SettingsStore &store = *SettingsStore::standard();
                    say(QStringLiteral("app: main view shown: %1").arg(methodAndPlace(store)));
                    if (!StoredPlace::computable(store)) {
                        say(QStringLiteral("app: no place to compute for, nothing to save"));
                        QCoreApplication::exit(0);
                    }
                    return;
                }
            }
        });
        watch->start();
        QObject::connect(home, &HomeRefreshService::weekSaved, qApp, [mainViewShown] {
            if (!*mainViewShown)
                return;
            say(QStringLiteral("app: week saved after the main view: %1").arg(methodAndPlace(*SettingsStore::standard())));
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(kBoundMsecs, qApp, [] {
            say(QStringLiteral("app: FAILED: the start did not end within %1 s").arg(kBoundMsecs / 1000));
            QCoreApplication::exit(1);
        });
    };
    int argc = 1;
    char *argv[] = {program, nullptr};
    return TuvalekApp::run(argc, argv, options);
}

// ---------------------------------------------------------------------------------
// The check.

struct Files
{
    QString settings;   // the user's file, damaged
    QString reference;  // a copy of it before the damage
    QString notifications;
};

// The days the application arms when it starts at `now`: the place's today and the six
// after it.
constexpr int kArmedDays = 7;

// What the city search stored for a place in `zone` chosen when the zone last kept another
// hour than the week armed from `now`: the offset of that season and its summer flag. Of
// the zone's changes in the year before the week, the latest to an offset that most days
// of the week do not have; every day of it where the week lies in one season. Taken from
// the week itself, not from a date half a year away, which at some dates (April, October)
// is in the week's own season: the stored offset would then be the week's, and the check
// could not tell a week armed on it from the right one. The zone's own offset where it
// keeps one hour all year.
std::pair<double, bool> otherSeasonsOffset(const QTimeZone &zone, const QDateTime &now)
{
    const QDate first = now.toTimeZone(zone).date();
    QList<int> week;
    for (int i = 0; i < kArmedDays; ++i)
        week.append(zone.offsetFromUtc(QDateTime(first.addDays(i), QTime(12, 0), zone)));
    std::pair<double, bool> stored{zone.offsetFromUtc(now) / 3600.0, zone.isDaylightTime(now)};
    qsizetype mostApart = 0;
    const QDateTime weekBegins(first, QTime(0, 0), zone);
    for (const QTimeZone::OffsetData &change : zone.transitions(weekBegins.addYears(-1), weekBegins)) {
        const qsizetype apart = kArmedDays - week.count(change.offsetFromUtc);
        if (apart > 0 && apart >= mostApart) {
            mostApart = apart;
            stored = {change.offsetFromUtc / 3600.0, change.daylightTimeOffset != 0};
        }
    }
    return stored;
}

// A city as the city search stores it (its offset and summer flag those of the day it was
// chosen, here in the other season than the week armed from `now`); its own method is
// followed.
void storeCity(SettingsStore &s, const QDateTime &now, double latitude, double longitude)
{
    CitiesController cities;
    const std::optional<Cities> city = cities.cityAt(latitude, longitude);
    if (!city)
        return;
    StoredPlace(&s).saveChosenCity(*city, false);
    const auto [offset, summer] = otherSeasonsOffset(QTimeZone(city->timezone.toUtf8()), now);
    s.setDouble(QStringLiteral("utc_offset"), offset);
    s.setBool(QStringLiteral("is_dst_offset"), summer);
}

void storeParis(SettingsStore &s, const QDateTime &now)
{
    storeCity(s, now, 48.85341, 2.3488);
}

// Accra as a fix of the device's position stores it on a device whose zone is Etc/UTC.
void storeAccraFoundByPosition(SettingsStore &s, const QDateTime &)
{
    s.setString(QStringLiteral("city_country"), QStringLiteral("Accra"));
    s.setString(QStringLiteral("code_country"), QStringLiteral("GH"));
    s.setDouble(QStringLiteral("latitude"), 5.55602);
    s.setDouble(QStringLiteral("first_latitude"), 5.55602);
    s.setDouble(QStringLiteral("longitude"), -0.1969);
    s.setDouble(QStringLiteral("first_longitude"), -0.1969);
    s.setDouble(QStringLiteral("altitude"), 61.0);
    s.setString(kZone, QStringLiteral("Etc/UTC"));
    s.setDouble(QStringLiteral("utc_offset"), 0.0);
    s.setBool(QStringLiteral("is_dst_offset"), false);
    s.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
    s.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
    s.setString(QStringLiteral("image_position"), QStringLiteral("location"));
    s.setString(QStringLiteral("kind_location"), QStringLiteral("Location Automatically"));
    s.setBool(QStringLiteral("i_use_location"), true);
}

void chooseTheMuslimWorldLeagueByHand(SettingsStore &s)
{
    s.setInt(kSwitch, 0);
    s.setInt(kIndex, 2);
    s.setString(kName, QStringLiteral("Muslim World League (MWL)"));
    s.setString(kUsed, QStringLiteral("mwl"));
}

void deleteRows(const QString &path, const QStringList &keys)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement remove(db, "DELETE FROM settings WHERE key = ?");
    for (const QString &key : keys) {
        remove.bind(1, key.toStdString());
        remove.exec();
        remove.reset();
    }
}

struct Case
{
    const char *name;
    // The user's settings, over those of UserSettingsFile, for a start at `now`.
    std::function<void(SettingsStore &, const QDateTime &now)> user;
    // What the damage does to the closed file; false when it could not.
    std::function<bool(const QString &path)> damage;
    // What the fault this guards against would arm, from the undamaged input; none where
    // it armed nothing.
    std::function<void(PrayerCalculationInput &, const SettingsStore &reference)> fault;
    // The place cannot be made whole: it is asked for again, and nothing armed for it.
    bool askedAgain = false;
};

const QList<Case> &cases()
{
    const auto byTheEgyptianMethod = [](PrayerCalculationInput &in, const SettingsStore &) {
        in.methodCode = QStringLiteral("egypt");
    };
    const auto onTheOffsetStored = [](PrayerCalculationInput &in, const SettingsStore &reference) {
        in.zone.reset();
        in.utcOffset = reference.doubleValue(QStringLiteral("utc_offset"));
    };
    static const QList<Case> list = {
        {"method-index-lost",
         [](SettingsStore &s, const QDateTime &) {
             chooseTheMuslimWorldLeagueByHand(s);
             s.setInt(QStringLiteral("save_alarm_state"), 1);
         },
         [](const QString &path) { return UserSettingsFile::damageTaking(path, {kIndex}); }, byTheEgyptianMethod},
        {"zone-garbled", storeParis,
         [](const QString &path) { return UserSettingsFile::damageGarbling(path, {kZone}); }, onTheOffsetStored},
        {"coordinates-lost", storeParis,
         [](const QString &path) {
             deleteRows(path, {QStringLiteral("latitude"), QStringLiteral("longitude")});
             return true;
         },
         nullptr, true},
        {"zone-unknown", storeParis,
         [](const QString &path) {
             {
                 SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
                 db.exec("UPDATE settings SET value = 'Europe/Parks' WHERE key = 'time_zone'");
             }
             return UserSettingsFile::damageTaking(path, {QStringLiteral("kind_location")});
         },
         onTheOffsetStored},
        {"method-code-unknown",
         [](SettingsStore &s, const QDateTime &) {
             chooseTheMuslimWorldLeagueByHand(s);
             s.setString(kUsed, QStringLiteral("mwk"));
             s.setInt(QStringLiteral("save_alarm_state"), 1);
         },
         [](const QString &path) { return UserSettingsFile::damageTaking(path, {kIndex}); }, byTheEgyptianMethod},
        {"method-index-and-name-lost",
         [](SettingsStore &s, const QDateTime &) {
             chooseTheMuslimWorldLeagueByHand(s);
             s.setInt(QStringLiteral("save_alarm_state"), 1);
         },
         [](const QString &path) { return UserSettingsFile::damageTaking(path, {kIndex, kName}); },
         byTheEgyptianMethod},
        {"zone-empty", storeParis,
         [](const QString &path) {
             SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
             return db.exec("UPDATE settings SET value = '' WHERE key = 'time_zone'") == 1;
         },
         onTheOffsetStored},
        {"zone-link", [](SettingsStore &s, const QDateTime &now) { storeCity(s, now, 62.45411, -114.37248); },
         [](const QString &) { return true; }, onTheOffsetStored},
        // The fault asked for the place again and armed nothing: the count of athans tells.
        {"device-zone-link", storeAccraFoundByPosition, [](const QString &) { return true; }, nullptr},
    };
    return list;
}

Files prepare(const QString &dataDir, const Case &c, const QDateTime &now)
{
    QDir().mkpath(dataDir);
    const Files files{QDir(dataDir).filePath(QStringLiteral("settings.sqlite")),
                      QDir(dataDir).filePath(QStringLiteral("../reference.sqlite")),
                      QDir(dataDir).filePath(QStringLiteral("notifications.sqlite"))};
    UserSettingsFile::write(files.settings);
    {
        SettingsStore settings(files.settings);
        c.user(settings, now);
    }
    NotificationStore(files.notifications)
        .setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
    QFile::remove(files.reference);
    QFile::copy(files.settings, files.reference);
    return files;
}

// The input the undamaged file computes its week with: its place on its clock, by the
// method its save chooses.
PrayerCalculationInput undamagedInput(const SettingsStore &reference)
{
    PrayerCalculationInput input = PrayerCalculation::storedInput(&reference);
    // The rules of the zone the file names, as Qt reads them under any name it opens: the
    // check does not take the application's word for which zones are known.
    const QTimeZone zone(reference.string(kZone).toUtf8());
    if (zone.isValid() && reference.string(QStringLiteral("utc_Offset_auto")) == u"ON")
        input.zone = zone;
    CitiesController cities;
    input.methodCode = PlaceCalculationMethod::choose(reference, cities).code;
    return input;
}

// Why the armed week is not the undamaged file's (each athan at the minute that file gives
// its day, and some at another minute than the fault would give, so that the two are told
// apart); empty when it is.
QString weekProblem(const Files &files, const Case &c)
{
    const SettingsStore reference(files.reference);
    const PrayerCalculationInput input = undamagedInput(reference);
    PrayerCalculationInput faulty = input;
    if (c.fault)
        c.fault(faulty, reference);
    int athans = 0, apart = 0;
    for (const NotificationRequest &r : NotificationStore(files.notifications).pending()) {
        int prayer = -1;
        for (int p = 0; p < 6; ++p)
            prayer = r.slot == NotificationSlot::athan(p) ? p : prayer;
        if (prayer < 0)
            continue;
        ++athans;
        const QDate day(r.trigger.year, r.trigger.month, r.trigger.day);
        const QString armed = QStringLiteral("%1:%2").arg(r.trigger.hour, 2, 10, QLatin1Char('0'))
                                  .arg(r.trigger.minute, 2, 10, QLatin1Char('0'));
        const QString expected = PrayerCalculation::compute(input, day).inOrder()[size_t(prayer)];
        const QString wrong = PrayerCalculation::compute(faulty, day).inOrder()[size_t(prayer)];
        if (armed != expected)
            return QStringLiteral("%1 of %2 armed at %3: the undamaged file arms it at %4 (the fault at %5)")
                .arg(r.slot, day.toString(Qt::ISODate), armed, expected, wrong);
        apart += wrong != expected ? 1 : 0;
    }
    if (athans < 30)
        return QStringLiteral("%1 athans armed").arg(athans);
    if (apart == 0 && c.fault)
        return QStringLiteral("the fault would arm the same week: the check tells nothing");
    if (c.fault)
        say(QStringLiteral("check: the fault would arm %1 of the %2 athans at another minute").arg(apart).arg(athans));
    return QString();
}

// `clock` valid: the application's clock starts at that moment (exit 77, skipped, where
// libfaketime is missing); invalid: the check's own.
int runCheck(const Case &c, const QDateTime &clock)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        say(QStringLiteral("FAILED: no temporary folder"));
        return 1;
    }
    const QDateTime now = clock.isValid() ? clock : QDateTime::currentDateTime();
    const Files files = prepare(realAppDataDir(home), c, now);
    if (!c.damage(files.settings)) {
        say(QStringLiteral("FAILED: the damage could not be made"));
        return 1;
    }

    QProcessEnvironment env = realAppEnvironment(home, QStringLiteral("tuvalek.settings.info=true\n"
                                                                      "tuvalek.location.info=true"));
    env.insert(QStringLiteral("TZ"), QString::fromLatin1(kDeviceZone));
    if (clock.isValid() && !startClockAt(env, now)) {
        say(QStringLiteral("skipped: no libfaketime to start the application's clock at %1")
                .arg(now.toString(Qt::ISODate)));
        return 77;
    }
    // A clock faked for the check itself (libfaketime's FAKETIME) is the application's too,
    // from the check's moment: libfaketime reads a date it is given in each program's own
    // zone, and the application's is New York's.
    if (!clock.isValid() && env.contains(QStringLiteral("FAKETIME")))
        startClockAt(env, now);
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--app")});
    if (!app.waitForFinished(kBoundMsecs + 60 * 1000)) {
        app.kill();
        app.waitForFinished(10000);
        say(QStringLiteral("FAILED: the application did not end"));
        return 1;
    }
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
        say(QStringLiteral("FAILED: the application ended with %1").arg(app.exitCode()));
        return 1;
    }

    const SettingsStore settings(files.settings);
    if (c.askedAgain) {
        const bool armed = !NotificationStore(files.notifications).pending().isEmpty();
        if (!settings.boolValue(QStringLiteral("place_to_choose_again")) || armed) {
            say(QStringLiteral("FAILED: the place without coordinates is %1 asked for again, and %2 armed")
                    .arg(settings.boolValue(QStringLiteral("place_to_choose_again")) ? QString() : QStringLiteral("not"),
                         armed ? QStringLiteral("a week is") : QStringLiteral("nothing is")));
            return 1;
        }
        say(QStringLiteral("passed: the place is asked for again, and nothing is armed for it"));
        return 0;
    }
    if (const QString problem = weekProblem(files, c); !problem.isEmpty()) {
        say(QStringLiteral("FAILED: %1").arg(problem));
        return 1;
    }
    const SettingsStore reference(files.reference);
    for (const QString &key : {kSwitch, kUsed, QStringLiteral("city_country"), kZone}) {
        // What a damage put out of place is the undamaged file's again.
        const QString expected = key == kUsed ? undamagedInput(reference).methodCode : reference.string(key);
        if (settings.string(key) != expected) {
            say(QStringLiteral("FAILED: \"%1\" is \"%2\" after the start, \"%3\" in the undamaged file")
                    .arg(key, settings.string(key), expected));
            return 1;
        }
    }
    if (settings.intValue(kSwitch) == 0 && settings.intValue(kIndex) != reference.intValue(kIndex)) {
        say(QStringLiteral("FAILED: the method chosen by hand is index %1, not %2")
                .arg(settings.intValue(kIndex)).arg(reference.intValue(kIndex)));
        return 1;
    }
    // The name is what Settings shows, and what the method list ticks by.
    if (settings.intValue(kSwitch) == 0 && settings.value(kName) != reference.value(kName)) {
        say(QStringLiteral("FAILED: the method chosen by hand is named \"%1\", not \"%2\"")
                .arg(settings.contains(kName) ? settings.string(kName) : QStringLiteral("(lost)"),
                     reference.string(kName)));
        return 1;
    }
    say(QStringLiteral("passed: the week armed is the undamaged file's, and so are the place and the method"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QByteArray caseName;
    QString prepareIn;
    QDateTime wall;
    QDateTime clock;
    bool clockGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--app")
            return runApplication(argv[0]);
        if (argument.startsWith("--case="))
            caseName = argument.mid(7);
        if (argument.startsWith("--prepare-in="))
            prepareIn = QString::fromLocal8Bit(argument.mid(13));
        if (argument.startsWith("--clock=")) {
            clockGiven = true;
            wall = QDateTime::fromString(QString::fromLatin1(argument.mid(8)), Qt::ISODate);
            clock = QDateTime(wall.date(), wall.time(), QTimeZone(kDeviceZone));
        }
    }
    QCoreApplication app(argc, argv);
    // A wall-clock time that reads well but that New York's clocks skip when summer time
    // begins names no moment; a guess an hour off would check another day's week.
    if (clockGiven && wall.isValid() && !clock.isValid()) {
        say(QStringLiteral("usage: --clock=%1 does not exist in New York: its clocks skip that hour when summer "
                           "time begins; give a time outside it")
                .arg(wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm"))));
        return kUsageError;
    }
    for (const Case &c : cases()) {
        if (caseName != c.name)
            continue;
        if (clockGiven && !clock.isValid())
            break;
        if (prepareIn.isEmpty())
            return runCheck(c, clock);
        const QString dataDir = QDir(prepareIn).filePath(QStringLiteral("data/Tuvalek/tuvalek"));
        const bool damaged =
            c.damage(prepare(dataDir, c, clock.isValid() ? clock : QDateTime::currentDateTime()).settings);
        say(damaged ? QStringLiteral("prepared: %1").arg(dataDir) : QStringLiteral("FAILED: the damage could not be made"));
        return damaged ? 0 : 1;
    }
    say(QStringLiteral("usage: app_start_repair_check --case=NAME [--clock=YYYY-MM-DDTHH:MM] [--prepare-in=DIR], "
                       "NAME one of: "
                       "method-index-lost zone-garbled coordinates-lost zone-unknown method-code-unknown "
                       "method-index-and-name-lost zone-empty zone-link device-zone-link"));
    return kUsageError;
}
