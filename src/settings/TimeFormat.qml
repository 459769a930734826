import QtQuick
import Tuvalek

// How clock times are written: as the device does, 12-hour or 24-hour.
ChoiceListPage {
    title: "TIME_FORMAT"
    vm: TimeFormatViewModel {}
}
