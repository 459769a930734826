#include "Shots.h"

#include "SettingsStore.h"

#include <QTimeZone>

QDateTime shotMoment()
{
    return QDateTime(QDate(2026, 3, 10), QTime(9, 41), QTimeZone("UTC"));
}

const std::vector<Shot> &shotTable()
{
    static const std::vector<Shot> table{
        // The shared views side by side; 1.2 s lets the on/off rings take their colour.
        {"components", "TuvalekShots", "ComponentsGallery", nullptr, 1200},
    };
    return table;
}
