#include "components/AppLanguage.h"

#include <QJSEngine>

AppLanguage *AppLanguage::instance()
{
    // Lives for the whole process; never released, so QML may hold it to the end.
    static AppLanguage *const self = new AppLanguage();
    return self;
}

AppLanguage *AppLanguage::create(QQmlEngine *, QJSEngine *)
{
    AppLanguage *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

int AppLanguage::appLanguageIndex()
{
    return instance()->m_index;
}

void AppLanguage::setAppLanguageIndex(int index)
{
    AppLanguage *self = instance();
    if (self->m_index == index)
        return;
    self->m_index = index;
    emit self->appLanguageIndexChanged();
}

bool AppLanguage::isArabic()
{
    return appLanguageIndex() == 1;
}
