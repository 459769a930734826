#pragma once

#include <QList>
#include <QStringList>

class SettingsChanges;

// The numbers that the keys of numbered families hold ("city_world_" + 12), in the store or
// in changes not yet written through it (a key the changes remove is not held): one of
// `prefixes` followed by a number in decimal, without sign or leading zero, that an int
// holds ("city_world_recent_2" is no key of "city_world_"). Ascending, each once.
//
// A list is read this way rather than over the range a stored count gives: a damaged file
// may have lost, lowered or raised that count past anything it holds, and the work stays
// bounded by the keys there are.
QList<int> numbersHeld(const SettingsChanges &changes, const QStringList &prefixes);
