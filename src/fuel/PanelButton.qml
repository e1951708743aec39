import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A coloured button of the fuel and tender control panels, its caption as written.
Button {
    id: button
    property color fill: Material.color(Material.Grey)
    Material.background: fill
    Material.foreground: "white"
    font.capitalization: Font.MixedCase
    font.pixelSize: 14
}
