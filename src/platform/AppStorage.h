#pragma once

#include "platform/SettingsStore.h"
#include "platform/Setting.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Binds one settings key with a default value, for view models and for QML:
//
//   AppStorage { id: lang; key: "language_index"; kind: AppStorage.Int; defaultValue: 0 }
//
// `value` is the stored value converted to `kind`, or `defaultValue` when the key is
// absent. An Int binding takes a stored double only when it is whole (otherwise the
// default); a Double binding takes a stored integer exactly. Writing `value` stores it
// with the binding's kind. valueChanged follows the store's change signal, whoever wrote.
class AppStorage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // true binds the suite shared with the widget instead of the standard store.
    Q_PROPERTY(bool suite READ suite WRITE setSuite NOTIFY suiteChanged)
public:
    enum Kind { Bool = 1, Int = 2, Double = 3, String = 4 };
    Q_ENUM(Kind)

    explicit AppStorage(QObject *parent = nullptr);
    AppStorage(const QString &key, Kind kind, const QVariant &defaultValue,
               QObject *parent = nullptr, SettingsStore *store = nullptr);
    // Binds a declared key with its declared type and default.
    template<typename T>
    explicit AppStorage(const Setting<T> &setting, QObject *parent = nullptr,
                        SettingsStore *store = nullptr)
        : AppStorage(setting.key, kindOf<T>(), QVariant::fromValue(setting.def), parent, store)
    {
    }

    QString key() const { return m_key; }
    void setKey(const QString &key);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QVariant defaultValue() const { return m_default; }
    void setDefaultValue(const QVariant &value);
    bool suite() const { return m_suite; }
    void setSuite(bool suite);

    QVariant value() const;
    void setValue(const QVariant &value);

    // value() read with the store's conversions (an integer read truncates toward zero).
    bool toBool() const;
    qint64 toInt() const;
    // An integer setting read as an Int binding reads it: a stored fraction is no
    // integer, so it gives the default.
    static qint64 boundInt(SettingsStore *store, const QString &key, qint64 defaultValue = 0);
    double toDouble() const;
    QString toString() const;

signals:
    void keyChanged();
    void kindChanged();
    void defaultValueChanged();
    void suiteChanged();
    void valueChanged();

private:
    template<typename T>
    static constexpr Kind kindOf()
    {
        if constexpr (std::is_same_v<T, bool>)
            return Bool;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            return Int;
        else if constexpr (std::is_same_v<T, double>)
            return Double;
        else
            return String;
    }

    SettingsStore *store() const;
    void attach();

    QString m_key;
    Kind m_kind = String;
    QVariant m_default;
    bool m_suite = false;
    QPointer<SettingsStore> m_explicitStore;
    bool m_hasExplicitStore = false;
    // The store whose change signal m_connection follows.
    QPointer<SettingsStore> m_attachedStore;
    QMetaObject::Connection m_connection;
};
