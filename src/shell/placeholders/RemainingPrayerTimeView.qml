import QtQuick
import Tuvalek

// Stands in for the next-prayer tab until its screen arrives.
TabScreenPlaceholder {
    tag: 0
    title: "NEXT_PRAYER"
}
