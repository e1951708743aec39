import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One line of the owner's contact: an icon, the value as selectable text, a copy button and a
// button that opens the value (mail program or dialler).
Pane {
    id: card
    property string iconName
    property string value
    property string openIcon
    signal copyRequested()
    signal openRequested()

    Material.elevation: 2
    Material.background: Theme.cardBackground
    padding: 8

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8
        Label {
            Accessible.ignored: true // an icon ligature
            text: card.iconName
            font.family: "Material Icons"
            font.pixelSize: 24
            color: Theme.adAccent
        }
        TextEdit {
            objectName: card.objectName + "Text"
            Layout.fillWidth: true
            text: card.value.length > 0 ? card.value : qsTr("Veri Yok")
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            font.pixelSize: 16
            color: Theme.textPrimary
        }
        IconButton {
            objectName: card.objectName + "Copy"
            iconName: "content_copy"
            iconColor: Theme.textLabel
            enabled: card.value.length > 0
            onClicked: card.copyRequested()
        }
        IconButton {
            objectName: card.objectName + "Open"
            iconName: card.openIcon
            iconColor: Theme.adApproved
            enabled: card.value.length > 0
            onClicked: card.openRequested()
        }
    }
}
