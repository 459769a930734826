#pragma once

#include <QDBusVariant>
#include <QObject>

// The desktop's light or dark preference, for the automatic dark mode.
//
// The real source asks the settings portal (org.freedesktop.portal.Settings, namespace
// "org.freedesktop.appearance", key "color-scheme": 1 dark, 2 light, 0 no preference)
// once and then follows its SettingChanged signal; with no portal, or no preference,
// it falls back on the lightness of the application palette's window colour. Having no
// source at all is not an error: the answer is then "light".
class DesktopAppearance : public QObject
{
    Q_OBJECT
public:
    explicit DesktopAppearance(QObject *parent = nullptr) : QObject(parent) {}

    virtual bool prefersDark() const = 0;

    // The source chosen at start-up; until one is installed, the portal source (made on
    // first use, main thread).
    static DesktopAppearance &current();
    // Takes no ownership; nullptr restores the default.
    static void setCurrent(DesktopAppearance *appearance);

signals:
    void changed();
};

class PortalDesktopAppearance final : public DesktopAppearance
{
    Q_OBJECT
public:
    explicit PortalDesktopAppearance(QObject *parent = nullptr);
    bool prefersDark() const override;

    // The portal's "color-scheme" value: 1 dark, 2 light, 0 none or unknown.
    int portalScheme() const { return m_scheme; }

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    int m_scheme = 0;
};

class FakeDesktopAppearance final : public DesktopAppearance
{
    Q_OBJECT
public:
    using DesktopAppearance::DesktopAppearance;
    bool prefersDark() const override { return m_dark; }
    void setPrefersDark(bool dark)
    {
        if (dark == m_dark)
            return;
        m_dark = dark;
        emit changed();
    }

private:
    bool m_dark = false;
};
