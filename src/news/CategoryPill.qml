import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The post's category in upper case on a rounded button that does nothing.
Button {
    id: pill
    visible: text !== ""
    height: 26
    topInset: 0
    bottomInset: 0
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    opacity: 0.8
    flat: false
    Material.background: Material.primary
    Material.elevation: 0
    font.pixelSize: 12
    font.capitalization: Font.MixedCase
    contentItem: Label {
        text: pill.text
        textFormat: Text.PlainText
        font: pill.font
        color: Theme.onColor
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }
    background: Rectangle {
        implicitHeight: 26
        radius: 13
        color: pill.Material.primary
    }
}
