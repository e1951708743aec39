import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A small rounded button with a Material icon and its caption, for handing the register out as a file.
RoundButton {
    id: button
    property string glyph

    height: 40
    radius: 20
    leftPadding: 12
    rightPadding: 14
    Material.background: Theme.cardBackground
    Material.elevation: 2
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.StrongFocus
    contentItem: Row {
        spacing: 6
        opacity: button.enabled ? 1 : 0.4
        Label {
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true // an icon ligature
            text: button.glyph
            font.family: "Material Icons"
            font.pixelSize: 20
            color: Theme.exportGreen
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.exportGreen
        }
    }
}
