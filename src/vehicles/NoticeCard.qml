import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A card near the top of the page with a red text and, when given, a button.
Pane {
    id: card
    property string text
    property string actionText
    signal action()

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: 12
    Material.elevation: 2
    Material.background: Theme.cardBackground

    Column {
        width: parent.width
        spacing: 8
        Label {
            objectName: "noticeText"
            width: parent.width
            text: card.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.error
            font.pixelSize: 18
            font.bold: true
        }
        Button {
            objectName: "noticeAction"
            visible: card.actionText !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.actionText
            flat: true
            font.capitalization: Font.MixedCase
            onClicked: card.action()
        }
    }
}
