#pragma once

#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <type_traits>

// One settings key, declared once with its type and its default.
//
//   inline const Setting<int> DarkLight{"dark_light", 0};
//   int mode = DarkLight.read();            // the default when the key is absent
//   DarkLight.write(1);
//
// The keys of one choice are written together, so that the settings file never holds
// them in part (SettingsStore::write()):
//
//   SettingsChanges choice(*SettingsStore::standard());
//   TimeFormat.write(1, choice);
//   TimeFormatValue.write(u"TIME_12"_qs, choice);
//   SettingsStore::standard()->write(choice);
//
// Keys of numbered families ("reminder_name_" + N) are declared as a SettingFamily
// and give the Setting of slot N with at(N).
//
// Every declaration registers its key text, so a test can check that each key
// spelled in the sources is declared somewhere (see declaredSettingKeys()).
namespace settings_registry {
// Registers a key text (or a family prefix ending in "_") once per declaration.
bool registerKey(const char *key, bool family);
} // namespace settings_registry

// Every declared key text and family prefix, in no particular order.
QStringList declaredSettingKeys();
QStringList declaredSettingFamilies();

// A change signal's counter one step on: past the largest value it holds (a damaged file's)
// it starts again at 0, which is a change all the same, rather than overflowing.
template<typename N>
constexpr N nextCount(N count)
{
    return count >= std::numeric_limits<N>::max() ? N(0) : N(count + 1);
}

template<typename T>
struct Setting
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, qint64>
                      || std::is_same_v<T, double> || std::is_same_v<T, QString>,
                  "a setting is a Boolean, an integer, a double or a string");

    Setting(const char *k, T d) : key(QString::fromLatin1(k)), def(std::move(d))
    {
        settings_registry::registerKey(k, false);
    }
    // A slot of a family: not registered again.
    Setting(QString k, T d, int) : key(std::move(k)), def(std::move(d)) {}

    QString key;
    T def;

    bool exists(const SettingsStore *store = SettingsStore::standard()) const
    {
        return store && store->contains(key);
    }

    // A stored number past the range of an int reads at the range's end: wrapped into it
    // (2^32 + 5 as 5), a damaged count or slot number would pass for a sound one.
    static int toIntRange(qint64 stored)
    {
        return int(std::clamp<qint64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    // The stored value with the store's conversions, or the default when absent.
    T read(const SettingsStore *store = SettingsStore::standard()) const
    {
        if (!exists(store))
            return def;
        if constexpr (std::is_same_v<T, bool>)
            return store->boolValue(key);
        else if constexpr (std::is_same_v<T, int>)
            return toIntRange(store->intValue(key));
        else if constexpr (std::is_same_v<T, qint64>)
            return store->intValue(key);
        else if constexpr (std::is_same_v<T, double>)
            return store->doubleValue(key);
        else
            return store->string(key);
    }

    // The value the changes leave (else the store's), or the default when absent.
    T read(const SettingsChanges &changes) const
    {
        if (!changes.contains(key))
            return def;
        if constexpr (std::is_same_v<T, bool>)
            return changes.boolValue(key);
        else if constexpr (std::is_same_v<T, int>)
            return toIntRange(changes.intValue(key));
        else if constexpr (std::is_same_v<T, qint64>)
            return changes.intValue(key);
        else if constexpr (std::is_same_v<T, double>)
            return changes.doubleValue(key);
        else
            return changes.string(key);
    }

    void write(const T &value, SettingsStore *store = SettingsStore::standard()) const
    {
        if (!store)
            return;
        if constexpr (std::is_same_v<T, bool>)
            store->setBool(key, value);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            store->setInt(key, value);
        else if constexpr (std::is_same_v<T, double>)
            store->setDouble(key, value);
        else
            store->setString(key, value);
    }

    // Adds the value to changes written later in one commit.
    void write(const T &value, SettingsChanges &changes) const
    {
        if constexpr (std::is_same_v<T, bool>)
            changes.setBool(key, value);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            changes.setInt(key, value);
        else if constexpr (std::is_same_v<T, double>)
            changes.setDouble(key, value);
        else
            changes.setString(key, value);
    }

    void remove(SettingsStore *store = SettingsStore::standard()) const
    {
        if (store)
            store->remove(key);
    }
    void remove(SettingsChanges &changes) const { changes.remove(key); }
};

// A numbered family of keys: prefix + slot number ("city_world_" + 3).
template<typename T>
struct SettingFamily
{
    SettingFamily(const char *p, T d) : prefix(QString::fromLatin1(p)), def(std::move(d))
    {
        settings_registry::registerKey(p, true);
    }

    QString prefix;
    T def;

    Setting<T> at(int slot) const { return Setting<T>(prefix + QString::number(slot), def, 0); }
    Setting<T> at(const QString &suffix) const { return Setting<T>(prefix + suffix, def, 0); }
};
