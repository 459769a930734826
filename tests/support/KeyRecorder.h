#pragma once

#include "Settle.h"
#include "platform/SettingsStore.h"

#include <QObject>
#include <QStringList>

// Keys whose value changed, in the order they were written (the store signals every
// real change, queued, in order), leaving out the keys in `ignored`. Signals of earlier
// writes still queued are delivered first, so that they are not recorded.
class KeyRecorder
{
public:
    explicit KeyRecorder(SettingsStore &store, QStringList ignored = {})
        : m_ignored(std::move(ignored))
    {
        Settle::events();
        m_connection = QObject::connect(&store, &SettingsStore::valueChanged, [this](const QString &key) {
            if (!m_ignored.contains(key))
                m_keys.append(key);
        });
    }
    ~KeyRecorder() { QObject::disconnect(m_connection); }

    KeyRecorder(const KeyRecorder &) = delete;
    KeyRecorder &operator=(const KeyRecorder &) = delete;

    QStringList keys() const { return m_keys; }

private:
    const QStringList m_ignored;
    QMetaObject::Connection m_connection;
    QStringList m_keys;
};
