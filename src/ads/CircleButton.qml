import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A round button with an icon over a caption, as the ad cards and the post form use.
AbstractButton {
    id: button
    property string iconName
    property color color: Theme.darkCard
    property color textColor: Theme.onColor
    property int size: 60
    property bool busy: false // its request is on its way: a spinner in place of the icon, no presses

    implicitWidth: size
    implicitHeight: size
    enabled: !busy
    opacity: enabled || busy ? 1 : 0.5

    background: Rectangle {
        radius: button.size / 2
        color: button.down ? Qt.darker(button.color, 1.2) : button.color
    }
    contentItem: Column {
        anchors.centerIn: parent
        spacing: 0
        BusyIndicator {
            objectName: "circleBusy"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: button.busy
            running: visible
            width: button.size * 0.38
            height: width
            padding: 0
            Material.accent: button.textColor
        }
        Label {
            Accessible.ignored: true // a ligature name; the button is named after its caption
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !button.busy
            text: button.iconName
            font.family: "Material Icons"
            font.pixelSize: button.size * 0.38
            color: button.textColor
        }
        Label {
            Accessible.ignored: true
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            textFormat: Text.PlainText
            font.pixelSize: Math.max(10, button.size * 0.2)
            color: button.textColor
        }
    }
}
