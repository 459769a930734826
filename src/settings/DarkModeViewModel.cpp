#include "settings/DarkModeViewModel.h"

#include "engine/DarkModeManager.h"
#include "platform/AppStorage.h"
#include "platform/DesktopAppearance.h"
#include "platform/SettingsKeys.h"
#include "settings/SettingsScreenKeys.h"

#include <QFile>

using namespace SettingsScreenKeys;

QString DarkModeViewModel::imageSource(const QString &name)
{
    for (const char *extension : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/images/") + name + QLatin1String(extension);
        if (!name.isEmpty() && QFile::exists(path))
            return QStringLiteral("qrc") + path;
    }
    return QString();
}

DarkModeViewModel::DarkModeViewModel(QObject *parent)
    : QObject(parent)
    , m_now(new AppStorage(DarkNow, this))
    , m_auto(new AppStorage(AutoMode, this))
    , m_scheduled(new AppStorage(DarkScheduled, this))
    , m_maghribToFajr(new AppStorage(WindowMaghribToFajr, this))
    , m_ishaaToFajr(new AppStorage(WindowIshaaToFajr, this))
    , m_maghribToShurooq(new AppStorage(WindowMaghribToShurooq, this))
{
    for (AppStorage *binding : {m_now, m_auto, m_scheduled, m_maghribToFajr, m_ishaaToFajr, m_maghribToShurooq})
        connect(binding, &AppStorage::valueChanged, this, &DarkModeViewModel::modeChanged);
}

bool DarkModeViewModel::turnOnNow() const { return m_now->toBool(); }
bool DarkModeViewModel::autoMode() const { return m_auto->toBool(); }
bool DarkModeViewModel::scheduled() const { return m_scheduled->toBool(); }

int DarkModeViewModel::window() const
{
    if (m_maghribToFajr->toBool())
        return MaghribToFajr;
    if (m_ishaaToFajr->toBool())
        return IshaaToFajr;
    return MaghribToShurooq;
}

void DarkModeViewModel::evaluate()
{
    ShowUiDarkMode.write(true);
    DarkModeManager().updateScheduledDarkMode();
}

// The modes exclude one another and the window is one of three: each choice writes its
// keys in one commit, so the file never holds two modes on, or two windows, or none.
void DarkModeViewModel::clearWindows(SettingsChanges &choice)
{
    WindowMaghribToFajr.write(false, choice);
    WindowIshaaToFajr.write(false, choice);
    WindowMaghribToShurooq.write(false, choice);
    // The next switch-on of the scheduled mode starts from Maghrib to Fajr again.
    FirstViewInDarkMode.write(0, choice);
}

void DarkModeViewModel::setTurnOnNow(bool on)
{
    if (turnOnNow() == on)
        return;
    SettingsChanges choice(*SettingsStore::standard());
    AutoMode.write(false, choice);
    DarkNow.write(on, choice);
    if (on) {
        DarkScheduled.write(false, choice);
        clearWindows(choice);
    }
    SettingsStore::standard()->write(choice);
    evaluate();
}

void DarkModeViewModel::setAutoMode(bool on)
{
    if (autoMode() == on)
        return;
    SettingsChanges choice(*SettingsStore::standard());
    AutoMode.write(on, choice);
    if (on) {
        DarkNow.write(false, choice);
        DarkScheduled.write(false, choice);
        clearWindows(choice);
        Keys::DarkLight.write(DesktopAppearance::current().prefersDark() ? 1 : 0, choice);
    }
    // Turned off, the current look stays until the next evaluation.
    SettingsStore::standard()->write(choice);
}

void DarkModeViewModel::setScheduled(bool on)
{
    if (scheduled() == on)
        return;
    SettingsChanges choice(*SettingsStore::standard());
    AutoMode.write(false, choice);
    DarkScheduled.write(on, choice);
    if (on) {
        DarkNow.write(false, choice);
        if (FirstViewInDarkMode.read(choice) == 0) {
            WindowMaghribToFajr.write(true, choice);
            WindowIshaaToFajr.write(false, choice);
            WindowMaghribToShurooq.write(false, choice);
            FirstViewInDarkMode.write(1, choice);
        }
    } else {
        clearWindows(choice);
    }
    SettingsStore::standard()->write(choice);
    evaluate();
}

void DarkModeViewModel::chooseWindow(int window)
{
    if (window < MaghribToFajr || window > MaghribToShurooq)
        return;
    SettingsChanges choice(*SettingsStore::standard());
    WindowMaghribToFajr.write(window == MaghribToFajr, choice);
    WindowIshaaToFajr.write(window == IshaaToFajr, choice);
    WindowMaghribToShurooq.write(window == MaghribToShurooq, choice);
    SettingsStore::standard()->write(choice);
    evaluate();
}

void DarkModeViewModel::appear()
{
    evaluate();
    emit modeChanged();
}
