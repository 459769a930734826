#pragma once

#include <QDateTime>
#include <QString>

// The timer text for the interval between `now` and `target`: "H:MM:SS" from one hour
// on, "M:SS" below; counting down while the target lies ahead (whole seconds rounded
// up, so it shows 0:00 exactly at the target) and up once it has passed. Every
// countdown of the application (prayer rows, home tab, world-city cards) is this text.
QString countdownTimerText(const QDateTime &target, const QDateTime &now);
