import QtQuick
import Kalvena

// The dim behind a modal popup, as the style draws it, in the theme's colour.
Rectangle {
    color: Theme.scrim
    Behavior on opacity { NumberAnimation { duration: 150 } }
}
