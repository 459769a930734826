#include "shell/PermissionsPageOpener.h"

#include "components/Routes.h"
#include "location/HomeFunctions.h"

#include <QJSEngine>

PermissionsPageOpener *PermissionsPageOpener::instance()
{
    // Lives for the whole process, shared by every engine.
    static PermissionsPageOpener *const self = new PermissionsPageOpener();
    return self;
}

PermissionsPageOpener *PermissionsPageOpener::create(QQmlEngine *, QJSEngine *)
{
    PermissionsPageOpener *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

void PermissionsPageOpener::install()
{
    HomeFunctions::setAppSettingsOpener([] { return instance()->open(); });
}

QString PermissionsPageOpener::page()
{
    return QStringLiteral("appPermissions");
}

bool PermissionsPageOpener::open()
{
    if (Routes::pageUrl(page()).isEmpty())
        return false;
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
    return true;
}

void PermissionsPageOpener::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}
