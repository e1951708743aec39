import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A result of the route cost screen: a small line, a caption and the figure.
Pane {
    id: card
    property string line
    property string caption
    property string value
    property color accent: Theme.calcResult

    Material.elevation: 2
    Material.background: Theme.cardBackground
    padding: 8

    contentItem: Column {
        spacing: 2
        Label {
            objectName: card.objectName + "Line"
            width: parent.width
            text: card.line
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.textSecondary
        }
        Label {
            width: parent.width
            text: card.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: card.accent
        }
        Label {
            objectName: card.objectName + "Value"
            width: parent.width
            text: card.value
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.pixelSize: 20
            font.bold: true
            color: Theme.textStrong
        }
    }
}
