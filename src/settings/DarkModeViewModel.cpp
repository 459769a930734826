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

void DarkModeViewModel::clearWindows()
{
    WindowMaghribToFajr.write(false);
    WindowIshaaToFajr.write(false);
    WindowMaghribToShurooq.write(false);
    // The next switch-on of the scheduled mode starts from Maghrib to Fajr again.
    FirstViewInDarkMode.write(0);
}

void DarkModeViewModel::setTurnOnNow(bool on)
{
    if (turnOnNow() == on)
        return;
    AutoMode.write(false);
    DarkNow.write(on);
    if (on) {
        DarkScheduled.write(false);
        clearWindows();
    }
    evaluate();
}

void DarkModeViewModel::setAutoMode(bool on)
{
    if (autoMode() == on)
        return;
    AutoMode.write(on);
    if (!on)
        return;  // the current look stays until the next evaluation
    DarkNow.write(false);
    DarkScheduled.write(false);
    clearWindows();
    Keys::DarkLight.write(DesktopAppearance::current().prefersDark() ? 1 : 0);
}

void DarkModeViewModel::setScheduled(bool on)
{
    if (scheduled() == on)
        return;
    AutoMode.write(false);
    DarkScheduled.write(on);
    if (on) {
        DarkNow.write(false);
        if (FirstViewInDarkMode.read() == 0) {
            WindowMaghribToFajr.write(true);
            WindowIshaaToFajr.write(false);
            WindowMaghribToShurooq.write(false);
            FirstViewInDarkMode.write(1);
        }
    } else {
        clearWindows();
    }
    evaluate();
}

void DarkModeViewModel::chooseWindow(int window)
{
    if (window < MaghribToFajr || window > MaghribToShurooq)
        return;
    WindowMaghribToFajr.write(window == MaghribToFajr);
    WindowIshaaToFajr.write(window == IshaaToFajr);
    WindowMaghribToShurooq.write(window == MaghribToShurooq);
    evaluate();
}

void DarkModeViewModel::appear()
{
    evaluate();
    emit modeChanged();
}
