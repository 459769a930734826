#pragma once

#include <QString>

class CitiesController;
class SettingsChanges;
class SettingsStore;

// The calculation method the times of the stored place are computed with.
struct PlaceMethod
{
    // As the calculation library takes it; empty computes with the library's default.
    QString code;
    // The method is the place's own (the default settings, or no method chosen by hand).
    bool followsPlace = true;
    // The place's own, but the cities database could not be read: code is then the method
    // chosen for the place before ("method_calcul_used_db"), whichever place that was.
    bool lookupFailed = false;
};

class PlaceCalculationMethod
{
public:
    // With "default_settings_on_off" 0 and a method index of the table stored, the method
    // chosen by hand; otherwise the place's from the cities database: its city's row, else its
    // country's. A database that cannot be read says nothing about the place, so the
    // method chosen from it before stays, and the times with it.
    static PlaceMethod choose(const SettingsStore &store, CitiesController &cities);
    // The same, of the store as the changes leave it (a place about to be written).
    static PlaceMethod choose(const SettingsChanges &settings, CitiesController &cities);
    // The place's own, whatever was chosen by hand.
    static PlaceMethod placesOwn(const SettingsChanges &settings, CitiesController &cities);
    // The one writer of "method_calcul_used_db", which every computation of the stored
    // place reads: chooses the method as choose() does of the store as the changes leave
    // it, and adds its code to them when the store holds another. A lookup that failed adds
    // nothing. Every writer of a new place (a city chosen in the search, a recent place
    // restored, the place found by position, the reset of the calculation settings) adds
    // the method to the changes that hold the place, before anything is written, and
    // writes both in one commit: neither the home's first refresh nor a start after a kill
    // finds the new place with the method of the place before.
    static PlaceMethod addForPlace(SettingsChanges &changes, CitiesController &cities);
    // addForPlace() on the store as it is, written at once. The seven-day save calls it
    // before each day.
    static PlaceMethod storeForPlace(SettingsStore &store, CitiesController &cities);

    // At each start, before anything computes: the switch ("default_settings_on_off") and
    // the method the user had, from what the settings file holds of the four keys that
    // tell it (a damage, salvaged or not, may have taken any of them, or left a
    // value that none of their writers writes: a switch other than 0 or 1, an index
    // outside the list, a code that is no method, a name that is none of the list's; such
    // a value reads as lost). A switch kept at 1 needs none of them; at 0 beside an index of
    // the list, only its name when that was lost ("prayer_times_calculation_method", which the
    // calculation screen shows and the method list ticks by). A method chosen by hand is
    // read from the method last used, else from the index or the name kept beside a
    // switch that still says "by hand"; a switch lost believes no index alone (one stays
    // behind from a place followed before, whose method the screen last showed). A method
    // chosen by hand that is read again gets every key of the choice back (switch, index,
    // name and code, as the method list and the computation write them). When nothing
    // tells a method chosen by hand, the place's own is followed again. A lost index would
    // otherwise read 0, the Egyptian method. `placeKnown`: the stored place is whole, so
    // its own method can be looked up. Each outcome is logged. The method the times are
    // computed with is then chosen as addForPlace() chooses it (when the place is whole, or
    // the method is chosen by hand). All of it is added to changes that repair the place, of
    // the store as they leave it, and reaches the file in their one commit.
    static void settleAtStart(SettingsChanges &settings, CitiesController &cities, bool placeKnown);

    // Whether "method_calcul_used_db" holds a method the times can be computed with: a
    // code of the method list (any case), or "" (the place's country has none, and the
    // library's default is used).
    static bool holdsMethodCode(const SettingsStore &store);

    // The name the method list gives a code, which is also its translation id: the stored
    // index's when that index has the code (two indices may share one), else the first
    // index that has it; the library's default method for an empty or unknown code.
    static QString methodName(const QString &code, const SettingsStore &store);

private:
    // settleAtStart() but for the code: the switch, the index and the name.
    static void settleChoice(SettingsChanges &settings, CitiesController &cities, bool placeKnown);
};
