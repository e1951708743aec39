import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A coloured button of the fuel and tender control panels, its caption as written.
Button {
    id: button
    property color fill: Theme.idleButton
    Material.background: fill
    Material.foreground: Theme.onColor
    font.capitalization: Font.MixedCase
    font.pixelSize: 14
}
