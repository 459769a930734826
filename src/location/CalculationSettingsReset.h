#pragma once

#include <QString>

class SettingsStore;

// The two answers to the question raised when the place changes after the user has set
// calculation settings by hand ("alert_setting_parameters"). Both finish the change of
// place; the location screen closes afterwards.
class CalculationSettingsReset
{
public:
    // The cities database is the one at citiesDatabasePath, or the shipped one when empty.
    explicit CalculationSettingsReset(SettingsStore *store = nullptr, const QString &citiesDatabasePath = QString());

    // placeFromAutomaticSave: the place came from the automatic save (which prints no
    // line about the old alarms). Either way the pending notifications stay armed until
    // the next save replaces them.
    //
    // "RESET": the calculation settings go back to the place's defaults, and the place's
    // own method is stored at once.
    void resetCalculationSettings(bool placeFromAutomaticSave);
    // "CANCEL": the settings stay; the question comes again at the next change of place.
    void keepCalculationSettings(bool placeFromAutomaticSave);

private:
    void finishChange(bool placeFromAutomaticSave);

    SettingsStore *m_store;
    QString m_citiesDatabasePath;
};
