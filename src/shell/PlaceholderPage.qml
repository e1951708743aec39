import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A screen that is not built yet: an empty page under its title. Opened on its own it has a
// title bar with a way back; inside the shell, the shell's title bar names it.
Page {
    id: page
    objectName: "placeholderPage"
    Accessible.name: title
    background: Rectangle { color: Theme.pageBackground }

    header: ToolBar {
        visible: page.StackView.view !== null
        height: visible ? 56 : 0
        Material.background: Theme.appBar
        Material.elevation: 0

        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            onClicked: Navigator.back()
        }

        Label {
            objectName: "placeholderTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: page.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onColor
            font.bold: true
            font.pixelSize: 20
        }
    }
}
