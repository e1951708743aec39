import QtQuick
import QtQuick.Controls

// A flat button showing one Material Icons glyph. Give it an Accessible.name: the glyph's own
// text is a ligature name ("menu"), left out of the accessibility tree.
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property int iconSize: 24

    contentItem: Label {
        Accessible.ignored: true
        text: button.iconName
        font.family: "Material Icons"
        font.pixelSize: button.iconSize
        color: button.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
