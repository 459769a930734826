import QtQuick
import Tuvalek

// Stands in for the Qibla tab until its screen arrives.
TabScreenPlaceholder {
    tag: 4
    title: "QIBLA"
}
