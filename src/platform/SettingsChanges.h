#pragma once

#include "platform/SettingsStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Changes to a settings store that reach it together: SettingsStore::write() commits them
// in one transaction, so a reader of the file, or a start after a kill, finds either all
// of them or none. Until then they are only here. Reads through it give the value a change
// here leaves, else the store's, with the store's conversions: what depends on the changes
// (the calculation method of a new place) is chosen before anything is written.
class SettingsChanges
{
public:
    explicit SettingsChanges(const SettingsStore &store);

    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    // A QVariant as SettingsStore::setValue() takes it.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    bool boolValue(const QString &key) const;
    qint64 intValue(const QString &key) const;
    double doubleValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    QString string(const QString &key) const;
    SettingsStore::Kind kind(const QString &key) const;
    bool contains(const QString &key) const;

    const SettingsStore &store() const { return *m_store; }
    // The keys changed, in the order of their first change; a key changed twice keeps the
    // last value.
    const QStringList &keys() const { return m_order; }
    // What a key is to hold: its value, or an invalid QVariant for a key removed.
    QVariant change(const QString &key) const { return m_values.value(key); }

private:
    void put(const QString &key, const QVariant &value);

    const SettingsStore *m_store;
    QStringList m_order;
    QHash<QString, QVariant> m_values;
};
