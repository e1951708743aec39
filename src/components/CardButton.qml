import QtQuick
import QtQuick.Controls
import Kalvena

// The whole of a card (or chip) as one button laid over it: the mouse, Tab then Enter or Space,
// and screen readers (a button named `text`) all use it. A red frame shows where the keyboard is.
AbstractButton {
    id: area
    property real radius: 0

    anchors.fill: parent
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: null
    background: Rectangle {
        objectName: "focusMark"
        anchors.fill: parent
        anchors.margins: -3
        radius: area.radius + 3
        color: "transparent"
        border.width: 3
        border.color: Theme.accentRed
        visible: area.visualFocus
    }
}
