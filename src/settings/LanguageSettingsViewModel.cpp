#include "settings/LanguageSettingsViewModel.h"

#include "platform/AppStorage.h"
#include "platform/SettingsStore.h"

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
    , m_showLanguageSettings(new AppStorage(QStringLiteral("show_language_settings"), AppStorage::Bool, false, this))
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
    const qint64 stored = SettingsStore::standard()->intValue(QStringLiteral("language_index"));
    // Anything but a known language is shown as English.
    setSelectedIndex(stored == 1 || stored == 3 || stored == 4 || stored == 5 ? int(stored) : 2);
}

void LanguageSettingsViewModel::choose(int index)
{
    if (index < 1 || index > 5)
        return;
    SettingsStore *store = SettingsStore::standard();
    store->setInt(QStringLiteral("language_index"), index);
    if (SettingsStore *suite = SettingsStore::shared())
        suite->setInt(QStringLiteral("widgets_language_index"), index);
    setSelectedIndex(index);
    store->setBool(QStringLiteral("clicked_menu_bar"), false);
    store->setBool(QStringLiteral("show_language_settings"), false);
    store->setBool(QStringLiteral("first_open_app"), true);
    emit dismissRequested();
}
