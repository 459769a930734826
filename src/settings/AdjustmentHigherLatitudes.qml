import QtQuick
import Tuvalek

// The rule for Fajr and Ishaa at high latitudes, under a header of its own.
ChoiceListPage {
    title: ""
    header: "FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES"
    vm: AdjustmentHigherLatitudesViewModel {}
}
