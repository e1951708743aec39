import QtQuick
import QtQuick.Controls

// A flat button showing one Material Icons glyph.
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    property int iconSize: 24

    contentItem: Label {
        text: button.iconName
        font.family: "Material Icons"
        font.pixelSize: button.iconSize
        color: button.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
