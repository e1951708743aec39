import QtQuick
import Kalvena

// One cell of the calculator grid: the label centred in large bold type on its ground; a tap
// runs the action, when there is one.
Rectangle {
    id: cell
    property color textColor: Theme.textStrong
    property string label
    property string spokenName: label
    property var action: null

    // Read as a button; the page itself takes the keyboard, so the cell takes no focus.
    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.onPressAction: if (cell.action) cell.action()

    border.color: Theme.cardBorder
    border.width: 0.5

    Text {
        Accessible.ignored: true
        anchors.centerIn: parent
        text: cell.label
        textFormat: Text.PlainText
        color: cell.textColor
        font.pixelSize: 26
        font.bold: true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panelShadow
        opacity: tap.pressed ? 0.12 : 0
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: if (cell.action) cell.action()
    }
}
