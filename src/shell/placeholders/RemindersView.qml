import QtQuick
import Tuvalek

// Stands in for the reminders tab until its screen arrives.
TabScreenPlaceholder {
    tag: 2
    title: "REMINDERS"
}
