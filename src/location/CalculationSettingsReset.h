#pragma once

class SettingsStore;

// The two answers to the question raised when the place changes after the user has set
// calculation settings by hand ("alert_setting_parameters"). Both finish the change of
// place; the location screen closes afterwards.
class CalculationSettingsReset
{
public:
    explicit CalculationSettingsReset(SettingsStore *store = nullptr);

    // placeFromAutomaticSave: the place came from the automatic save (which prints no
    // line about the old alarms). Either way the pending notifications stay armed until
    // the next save replaces them.
    //
    // "RESET": the calculation settings go back to the place's defaults.
    void resetCalculationSettings(bool placeFromAutomaticSave);
    // "CANCEL": the settings stay; the question comes again at the next change of place.
    void keepCalculationSettings(bool placeFromAutomaticSave);

private:
    void finishChange(bool placeFromAutomaticSave);

    SettingsStore *m_store;
};
