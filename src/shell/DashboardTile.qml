import QtQuick
import QtQuick.Controls
import Kalvena

// One dashboard tile: a dark grey rounded card with a picture over its label, one button.
AbstractButton {
    id: tile
    property string image
    property string label
    property real imageSize: 64

    Accessible.name: label
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    background: Rectangle {
        radius: 12
        color: tile.down ? Theme.tilePressed : Theme.tile
        // Where the keyboard is.
        Rectangle {
            objectName: "focusMark"
            anchors.fill: parent
            anchors.margins: -4
            radius: 15
            color: "transparent"
            border.width: 3
            border.color: Theme.accentRed
            visible: tile.visualFocus
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 12
            Image {
                objectName: "tileImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.imageSize
                height: tile.imageSize
                sourceSize.width: 2 * tile.imageSize
                fillMode: Image.PreserveAspectFit
                source: tile.image
            }
            Label {
                objectName: "tileLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.width - 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: tile.label
                textFormat: Text.PlainText
                color: Theme.onColor
                font.bold: true
                font.pixelSize: tile.imageSize > 64 ? 18 : 16
            }
        }
    }
}
