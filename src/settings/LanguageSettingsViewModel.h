#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>

class AppStorage;

// The chooser of the application language: five rows, each written in its own language,
// with a mark on the current one. A tap stores the choice for the application
// ("language_index") and for the widget ("widgets_language_index" in the shared suite),
// marks the first-launch choice as made, asks for a re-arm (the notification texts are
// written in the application language), closes the side menu and closes the screen.
// The window then follows the new language on its own.
//
// Opened on the first launch (while "show_language_settings" is true: no back button,
// no mark) and from the side menu (back button, the stored language marked).
class LanguageSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // 1 Arabic, 2 English, 3 French, 4 Indonesian, 5 Turkish; 0 while no row is marked.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool showLanguageSettings READ showLanguageSettings NOTIFY showLanguageSettingsChanged)
    // The rows, top to bottom: {label, index}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    struct Row
    {
        const char *label;  // UTF-8, shown as it is
        int index;
    };
    static const std::array<Row, 5> kRows;

    explicit LanguageSettingsViewModel(QObject *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    bool showLanguageSettings() const;
    QVariantList rows() const;

    Q_INVOKABLE void appear();
    Q_INVOKABLE void choose(int index);

signals:
    void selectedIndexChanged();
    void showLanguageSettingsChanged();
    // The screen closes itself.
    void dismissRequested();

private:
    void setSelectedIndex(int index);

    AppStorage *m_showLanguageSettings;
    int m_selectedIndex = 0;
};
