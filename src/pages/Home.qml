import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Page {
    objectName: "home"
    title: "Anasayfa"
    header: ToolBar {
        Material.background: "red"
        Label {
            anchors.centerIn: parent
            text: "Anasayfa"
            color: "white"
            font.bold: true
            textFormat: Text.PlainText
        }
    }
}
