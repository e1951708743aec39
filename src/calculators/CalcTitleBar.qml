import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// Title bar of a screen opened above the shell: a back button and the title.
ToolBar {
    id: bar
    property string title
    property color barColor: Material.primary

    Material.background: barColor
    Material.foreground: Theme.onColor

    ToolButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: "arrow_back"
        font.family: "Material Icons"
        font.capitalization: Font.MixedCase // the icon is a ligature of the lower-case name
        font.pixelSize: 24
        Accessible.name: qsTr("Geri")
        onClicked: Navigator.back()
    }

    Label {
        objectName: "titleText"
        anchors.left: back.right
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 20
        font.weight: Font.Medium
        color: Theme.onColor
    }
}
