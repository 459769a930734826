#include "components/Routes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <utility>

namespace {

// Page name, then the screen's QML type (its file name without ".qml"). One line per
// page. The file is found in the module wherever its folder is, so a screen that
// moves to another folder is picked up without a change here.
const std::pair<const char *, const char *> kPages[] = {
    // The side menu.
    {"location", "LocationManuallyAndAutomaticallyView"},
    {"language", "LanguageSettings"},
    {"settings", "ApplicationSettings"},
    {"volume", "VolumeSettings"},
    {"darkMode", "DarkMode"},
    {"lookCustomization", "LookCustomization"},
    {"exportCalendar", "CalendarExport"},
    {"about", "AboutTuvalek"},
    {"inviteFriends", "InviteFriendsToTuvalek"},
    {"currentVersion", "CurrentVersion"},
    {"appsAndroid", "MakerAppsGallery"},
    {"appsIPad", "MakerAppsList"},
    // The settings menu.
    {"prayerTimesCalculation", "PrayerTimesCalculation"},
    {"dateAndTime", "TimeZoneDstSettings"},
    {"athanAndReminders", "AthanAndReminders"},
    {"appPermissions", "AppPermissions"},
    // The calculation settings and the athan settings.
    {"calculationMethod", "PrayerTimesCalculationMethod"},
    {"asrJuristicMethod", "AsrJuristicMethod"},
    {"higherLatitudes", "AdjustmentHigherLatitudes"},
    {"adjustPrayerTimes", "AdjustPrayerTimes"},
    {"persistentNotification", "PersistentNotification"},
    // Reached from other screens.
    {"chooseTimezone", "ChooseYourTimezone"},
    {"chooseAthan", "ChooseAthan"},
    {"hijriCalendar", "HijriCalendar"},
    {"footerHijri", "FooterHijri"},
    {"timeFormat", "TimeFormat"},
};

const QString kModuleRoot = QStringLiteral(":/qt/qml/Tuvalek/");

// Type name -> path inside the module, read once from the compiled-in resources.
const QHash<QString, QString> &moduleScreens()
{
    static const QHash<QString, QString> screens = [] {
        QHash<QString, QString> found;
        QDirIterator it(kModuleRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next().mid(kModuleRoot.size());
            const QString type = QFileInfo(path).completeBaseName();
            if (!found.contains(type))
                found.insert(type, path);
        }
        return found;
    }();
    return screens;
}

const char *typeOf(const QString &name)
{
    for (const auto &[page, type] : kPages) {
        if (name == QLatin1String(page))
            return type;
    }
    return nullptr;
}

} // namespace

Routes::Routes(QObject *parent) : QObject(parent) {}

QString Routes::modulePath(const QString &name)
{
    const char *type = typeOf(name);
    return type ? moduleScreens().value(QString::fromLatin1(type)) : QString();
}

QString Routes::pageUrl(const QString &name)
{
    const QString path = modulePath(name);
    return path.isEmpty() ? QString() : QStringLiteral("qrc") + kModuleRoot + path;
}

bool Routes::isPage(const QString &name)
{
    return typeOf(name) != nullptr;
}

QStringList Routes::pageNames()
{
    QStringList names;
    for (const auto &page : kPages)
        names.append(QString::fromLatin1(page.first));
    return names;
}
