import QtQuick
import Tuvalek

// Stands in for the world-cities tab until its screen arrives.
TabScreenPlaceholder {
    tag: 3
    title: "WORLD_CITIES"
}
