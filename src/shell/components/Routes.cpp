#include "shell/components/Routes.h"

#include <QFile>
#include <utility>

namespace {

// Page name, then the screen's path inside the Tuvalek QML module. One line per page.
const std::pair<const char *, const char *> kPages[] = {
    // The side menu.
    {"location", "location/LocationManuallyAndAutomaticallyView.qml"},
    {"language", "settings/LanguageSettings.qml"},
    {"settings", "settings/ApplicationSettings.qml"},
    {"volume", "notifications/VolumeSettings.qml"},
    {"darkMode", "settings/DarkMode.qml"},
    {"lookCustomization", "clock/LookCustomization.qml"},
    {"exportCalendar", "shell/placeholders/ExportGoogleCalendar.qml"},
    {"about", "shell/placeholders/AboutTuvalek.qml"},
    {"inviteFriends", "shell/placeholders/InviteFriendsToTuvalek.qml"},
    {"currentVersion", "shell/placeholders/CurrentVersion.qml"},
    {"appsAndroid", "shell/placeholders/OurAppsOnAndroid.qml"},
    {"appsIPad", "shell/placeholders/OurAppsOniPhoneAndiPad.qml"},
    // The settings menu.
    {"prayerTimesCalculation", "settings/PrayerTimesCalculation.qml"},
    {"dateAndTime", "location/TimeZoneDstSettings.qml"},
    {"athanAndReminders", "notifications/AthanAndReminders.qml"},
    // The calculation settings and the athan settings.
    {"calculationMethod", "settings/PrayerTimesCalculationMethod.qml"},
    {"asrJuristicMethod", "settings/AsrJuristicMethod.qml"},
    {"higherLatitudes", "settings/AdjustmentHigherLatitudes.qml"},
    {"adjustPrayerTimes", "settings/AdjustParayerTimes.qml"},
    {"persistentNotification", "notifications/PersistentNotification.qml"},
    // Reached from other screens.
    {"chooseTimezone", "location/ChooseYourTimezone.qml"},
    {"chooseAthan", "notifications/ChooseAthan.qml"},
    {"hijriCalendar", "hijri/HijriCalendar.qml"},
    {"footerHijri", "hijri/FooterHijri.qml"},
    {"timeFormat", "settings/TimeFormat.qml"},
};

} // namespace

Routes::Routes(QObject *parent) : QObject(parent) {}

QString Routes::modulePath(const QString &name)
{
    for (const auto &[page, path] : kPages) {
        if (name == QLatin1String(page))
            return QString::fromLatin1(path);
    }
    return {};
}

QString Routes::pageUrl(const QString &name)
{
    const QString path = modulePath(name);
    if (path.isEmpty())
        return {};
    const QString resource = QStringLiteral(":/qt/qml/Tuvalek/") + path;
    return QFile::exists(resource) ? QStringLiteral("qrc") + resource : QString();
}

QStringList Routes::pageNames()
{
    QStringList names;
    for (const auto &page : kPages)
        names.append(QString::fromLatin1(page.first));
    return names;
}
