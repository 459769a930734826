#include "settings/LanguageSettingsViewModel.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "platform/SettingsStore.h"
#include "engine/RearmRequest.h"

#include <QVariantMap>

const std::array<LanguageSettingsViewModel::Row, 5> LanguageSettingsViewModel::kRows{{
    {"عربية", 1},
    {"English", 2},
    {"Français", 3},
    {"Bahasa Indonesia", 4},
    {"Türkçe", 5},
}};

LanguageSettingsViewModel::LanguageSettingsViewModel(QObject *parent)
    : QObject(parent)
    , m_showLanguageSettings(new AppStorage(Keys::ShowLanguageSettings, this))
{
    connect(m_showLanguageSettings, &AppStorage::valueChanged, this,
            &LanguageSettingsViewModel::showLanguageSettingsChanged);
}

bool LanguageSettingsViewModel::showLanguageSettings() const
{
    return m_showLanguageSettings->toBool();
}

QVariantList LanguageSettingsViewModel::rows() const
{
    QVariantList list;
    for (const Row &row : kRows)
        list.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(row.label)},
                                {QStringLiteral("index"), row.index}});
    return list;
}

void LanguageSettingsViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void LanguageSettingsViewModel::appear()
{
    if (showLanguageSettings())
        return;
    const qint64 stored = SettingsStore::standard()->intValue(Keys::LanguageIndex.key);
    // Anything but a known language is shown as English.
    setSelectedIndex(stored == 1 || stored == 3 || stored == 4 || stored == 5 ? int(stored) : 2);
}

void LanguageSettingsViewModel::choose(int index)
{
    if (index < 1 || index > 5)
        return;
    SettingsStore *store = SettingsStore::standard();
    // The language and the end of the first run's question are one commit: a start after a
    // kill finds the language chosen and the question answered, or neither.
    SettingsChanges choice(*store);
    choice.setInt(Keys::LanguageIndex.key, index);
    choice.setBool(Keys::ClickedMenuBar.key, false);
    choice.setBool(Keys::ShowLanguageSettings.key, false);
    choice.setBool(Keys::FirstOpenApp.key, true);
    store->write(choice);
    // The widget's copy lives in the suite, a file of its own.
    if (SettingsStore *suite = SettingsStore::shared())
        suite->setInt(Keys::WidgetsLanguageIndex.key, index);
    setSelectedIndex(index);
    // The scheduled notification texts are written in the application language.
    RearmRequest::request();
    emit dismissRequested();
}
