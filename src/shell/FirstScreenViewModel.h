#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The splash screen: a progress bar driven by a 0.1 s tick that decides where the user
// goes. The pair ("first_open_app", "first_open") read at each tick chooses the road:
//   false, 0  first launch: the bar fills (12 a tick); at 100 the language chooser opens;
//   true, 0   language chosen, defaults not written yet: the bar jumps to 99 and the
//             main view opens at once;
//   true, 1   ordinary launch: the bar fills; at 100 the first location fix is stored
//             (automatic place only), "open_app_save_prayer_times" is set and the main
//             view opens.
// A pair the application never writes (a damaged store) still leads somewhere, and is
// told once as a warning: the bar fills, then a language not chosen opens the language
// chooser, a chosen one the main view. The language counts as chosen when
// "first_open_app" is true, or beside settings of the user's whatever it holds
// (StartupSettings::languageChosen). Only a "first_open" of 0 or absent, in a store without
// settings of the user's, makes the main view write the first-open defaults
// (StartupSettings::firstOpenState), so a damaged or unreadable value never brings them
// back over the user's data.
// Every tick also copies "language_index" into the app-wide language index.
class FirstScreenViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool goToMain READ goToMain NOTIFY goToMainChanged)
    Q_PROPERTY(bool goToLanguageSettings READ goToLanguageSettings WRITE setGoToLanguageSettings NOTIFY goToLanguageSettingsChanged)
    Q_PROPERTY(double downloadAmount READ downloadAmount NOTIFY downloadAmountChanged)
    // The bar's value, 0 to 100.
    Q_PROPERTY(double shownProgress READ shownProgress NOTIFY downloadAmountChanged)
    Q_PROPERTY(bool onAppearFirstScreen READ onAppearFirstScreen NOTIFY onAppearFirstScreenChanged)
    // Spacing of the centre block as a fraction of the screen height (negative: the bar
    // overlaps the lower part of the loading picture).
    Q_PROPERTY(double spacingValue READ spacingValue NOTIFY spacingValueChanged)
public:
    static constexpr int kTickMs = 100;
    static constexpr double kStep = 12.0;

    explicit FirstScreenViewModel(QObject *parent = nullptr);

    bool goToMain() const { return m_goToMain; }
    bool goToLanguageSettings() const { return m_goToLanguageSettings; }
    void setGoToLanguageSettings(bool on);
    double downloadAmount() const { return m_downloadAmount; }
    double shownProgress() const;
    bool onAppearFirstScreen() const { return m_onAppear; }
    double spacingValue() const { return m_spacingValue; }
    bool isTicking() const { return m_timer.isActive(); }

    // The screen came on / went off the window: the tick runs only in between.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void tick();

signals:
    void goToMainChanged();
    void goToLanguageSettingsChanged();
    void downloadAmountChanged();
    void onAppearFirstScreenChanged();
    void spacingValueChanged();

private:
    void setDownloadAmount(double value);
    void setGoToMain(bool on);

    QTimer m_timer;
    bool m_goToMain = false;
    bool m_goToLanguageSettings = false;
    double m_downloadAmount = 0.0;
    bool m_onAppear = false;
    double m_spacingValue = -0.055;
    bool m_unknownPairTold = false;
};
