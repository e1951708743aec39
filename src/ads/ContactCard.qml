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
    Material.background: "white"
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
            color: "#3F51B5"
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
            color: "#212121"
        }
        IconButton {
            objectName: card.objectName + "Copy"
            iconName: "content_copy"
            iconColor: "#616161"
            enabled: card.value.length > 0
            onClicked: card.copyRequested()
        }
        IconButton {
            objectName: card.objectName + "Open"
            iconName: card.openIcon
            iconColor: "#43A047"
            enabled: card.value.length > 0
            onClicked: card.openRequested()
        }
    }
}
