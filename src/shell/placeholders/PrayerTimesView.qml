import QtQuick
import Tuvalek

// Stands in for the prayer-times tab until its screen arrives.
TabScreenPlaceholder {
    tag: 1
    title: "PRAYER_TIMES"
}
