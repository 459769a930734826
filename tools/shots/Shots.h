#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class SettingsStore;

// One screen to photograph: the QML type that fills the 390 x 844 window, drawn once per
// language into "<name>_<language code>.png".
struct Shot
{
    QString name;
    QString module;  // QML module that holds the type
    QString type;
    // Writes the settings the screen needs into the fresh stores (optional).
    std::function<void(SettingsStore &standard, SettingsStore &suite)> setup;
    // How long the screen runs (its timers included) before the picture is taken.
    int settleMs = 300;
};

// Every screen built so far; one row each.
const std::vector<Shot> &shotTable();

// The next-prayer tab's rows (HomeShots.cpp).
void appendHomeShots(std::vector<Shot> &rows);
// The world-cities screens (WorldCityShots.cpp).
std::vector<Shot> worldCityShots();

// The moment every screen is drawn at.
QDateTime shotMoment();
