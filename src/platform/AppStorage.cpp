#include "platform/AppStorage.h"
#include "platform/SettingsStore_p.h"

using namespace settings_detail;

namespace {

StoredValue fromStoredVariant(const QVariant &v)
{
    // The store hands out bool, qlonglong, double or QString, which map back exactly.
    return v.isValid() ? fromVariant(v) : StoredValue();
}

StoredValue storedValue(SettingsStore *store, const QString &key)
{
    return fromStoredVariant(store->value(key));
}

} // namespace

AppStorage::AppStorage(QObject *parent) : QObject(parent)
{
    attach();
}

AppStorage::AppStorage(const QString &key, Kind kind, const QVariant &defaultValue,
                       QObject *parent, SettingsStore *store)
    : QObject(parent),
      m_key(key),
      m_kind(kind),
      m_default(defaultValue),
      m_explicitStore(store),
      m_hasExplicitStore(store != nullptr)
{
    attach();
}

// An explicit store is kept for the binding's life (a destroyed one reads as absent);
// otherwise the store installed at the moment of use.
SettingsStore *AppStorage::store() const
{
    if (m_hasExplicitStore)
        return m_explicitStore.data();
    return m_suite ? SettingsStore::shared() : SettingsStore::standard();
}

void AppStorage::attach()
{
    disconnect(m_connection);
    m_connection = {};
    m_attachedStore = store();
    if (m_attachedStore) {
        m_connection = connect(m_attachedStore.data(), &SettingsStore::valueChanged, this,
                               [this](const QString &key) {
                                   if (key == m_key)
                                       emit valueChanged();
                               });
    }
}

void AppStorage::setKey(const QString &key)
{
    if (key == m_key)
        return;
    const QVariant before = value();
    m_key = key;
    attach();
    emit keyChanged();
    if (value() != before)
        emit valueChanged();
}

void AppStorage::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    const QVariant before = value();
    m_kind = kind;
    emit kindChanged();
    if (value() != before)
        emit valueChanged();
}

void AppStorage::setDefaultValue(const QVariant &value)
{
    if (value == m_default && value.metaType() == m_default.metaType())
        return;
    const QVariant before = this->value();
    m_default = value;
    emit defaultValueChanged();
    if (this->value() != before)
        emit valueChanged();
}

void AppStorage::setSuite(bool suite)
{
    if (suite == m_suite)
        return;
    const QVariant before = value();
    m_suite = suite;
    attach();
    emit suiteChanged();
    if (value() != before)
        emit valueChanged();
}

QVariant AppStorage::value() const
{
    SettingsStore *s = store();
    if (!s || m_key.isEmpty())
        return m_default;
    const StoredValue v = storedValue(s, m_key);
    if (v.index() == 0)
        return m_default;
    switch (m_kind) {
    case Bool:
        return settings_detail::toBool(v);
    case Int:
        // A fractional double (or text that is no whole number) has no integer reading.
        if (const auto i = exactInt(v))
            return QVariant(qlonglong(*i));
        return m_default;
    case Double:
        return settings_detail::toDouble(v);
    case String:
        return settings_detail::toString(v).value_or(QString());
    }
    return m_default;
}

void AppStorage::setValue(const QVariant &value)
{
    SettingsStore *s = store();
    if (!s || m_key.isEmpty())
        return;
    if (s != m_attachedStore)
        attach();
    const StoredValue v = fromVariant(value);
    switch (m_kind) {
    case Bool:
        s->setBool(m_key, settings_detail::toBool(v));
        break;
    case Int:
        s->setInt(m_key, settings_detail::toInt(v));
        break;
    case Double:
        s->setDouble(m_key, settings_detail::toDouble(v));
        break;
    case String:
        s->setString(m_key, settings_detail::toString(v).value_or(QString()));
        break;
    }
}

bool AppStorage::toBool() const { return settings_detail::toBool(fromStoredVariant(value())); }
qint64 AppStorage::toInt() const { return settings_detail::toInt(fromStoredVariant(value())); }
qint64 AppStorage::boundInt(SettingsStore *store, const QString &key, qint64 defaultValue)
{
    return AppStorage(key, Int, qlonglong(defaultValue), nullptr, store).value().toLongLong();
}
double AppStorage::toDouble() const { return settings_detail::toDouble(fromStoredVariant(value())); }
QString AppStorage::toString() const
{
    return settings_detail::toString(fromStoredVariant(value())).value_or(QString());
}
