import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// A date tile: its caption (the tile's name, or the date picked) with a calendar mark; a tap
// opens the date picker.
ItemDelegate {
    focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
    id: tile
    property string caption
    property string spokenName: caption // which date the tile holds, read with the caption
    signal picked()

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.description: caption !== spokenName ? caption : ""

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 56
    onClicked: tile.picked()
    background: Rectangle {
        radius: 6
        color: tile.down ? Theme.dueStripPressed : Theme.dueStrip
        border.color: Theme.dueStripBorder
    }
    contentItem: RowLayout {
        spacing: 8
        Label {
            Accessible.ignored: true // an icon ligature
            text: "event"
            font.family: "Material Icons"
            font.pixelSize: 22
            color: Theme.dueStripIcon
        }
        Label {
            objectName: "tileCaption"
            Layout.fillWidth: true
            text: tile.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Theme.textPrimary
        }
    }
}
