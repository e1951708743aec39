import QtQuick
import QtQuick.Controls

// A round button with an icon over a caption, as the ad cards and the post form use.
AbstractButton {
    id: button
    property string iconName
    property color color: "black"
    property color textColor: "white"
    property int size: 60

    implicitWidth: size
    implicitHeight: size
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: button.size / 2
        color: button.down ? Qt.darker(button.color, 1.2) : button.color
    }
    contentItem: Column {
        anchors.centerIn: parent
        spacing: 0
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.iconName
            font.family: "Material Icons"
            font.pixelSize: button.size * 0.38
            color: button.textColor
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            textFormat: Text.PlainText
            font.pixelSize: Math.max(10, button.size * 0.2)
            color: button.textColor
        }
    }
}
