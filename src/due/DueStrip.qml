import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The dashboard's line over its tiles: "3 tarih yaklaşıyor"; hidden when nothing is due soon.
ItemDelegate {
    focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
    id: strip
    objectName: "dueStrip"
    DueStripState { id: due }
    Component.onCompleted: due.fetch()
    readonly property bool loading: due.loading

    visible: due.count > 0
    height: visible ? implicitHeight : 0
    padding: 12
    leftPadding: 16
    background: Rectangle {
        color: strip.down ? Theme.dueStripPressed : Theme.dueStrip
        radius: 8
        border.color: Theme.dueStripBorder
    }
    Accessible.name: due.text
    contentItem: Row {
        spacing: 12
        Label {
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            text: "event"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: Theme.dueStripIcon
        }
        Label {
            objectName: "dueStripText"
            anchors.verticalCenter: parent.verticalCenter
            text: due.text
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: Theme.textPrimary
        }
    }
}
