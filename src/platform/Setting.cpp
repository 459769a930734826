#include "platform/Setting.h"

#include <QMutex>
#include <QSet>

namespace {

struct Registry
{
    QMutex mutex;
    QSet<QString> keys;
    QSet<QString> families;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

bool settings_registry::registerKey(const char *key, bool family)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    (family ? r.families : r.keys).insert(QString::fromLatin1(key));
    return true;
}

QStringList declaredSettingKeys()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return QStringList(r.keys.cbegin(), r.keys.cend());
}

QStringList declaredSettingFamilies()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return QStringList(r.families.cbegin(), r.families.cend());
}
