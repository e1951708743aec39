import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A small card of the route cost screen: a caption and a figure.
Pane {
    id: card
    property string caption
    property string value

    Material.elevation: 1
    Material.background: Theme.cardBackground
    padding: 4

    contentItem: Column {
        spacing: 2
        Label {
            width: parent.width
            text: card.caption
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.textLabel
        }
        Label {
            objectName: card.objectName + "Value"
            width: parent.width
            text: card.value
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font.pixelSize: 13
            font.bold: true
            color: Theme.calcTotal
        }
    }
}
