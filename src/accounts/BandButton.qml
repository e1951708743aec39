import QtQuick
import QtQuick.Controls
import Kalvena

// A full-width flat band with centred white text: the main action of the account forms.
AbstractButton {
    id: band
    property color color: Theme.loginBand
    implicitHeight: 50
    font.pixelSize: 16

    background: Rectangle {
        color: band.down ? Qt.darker(band.color, 1.15) : band.color
        opacity: band.enabled ? 1 : 0.6
    }
    contentItem: Label {
        text: band.text
        font: band.font
        color: Theme.onColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}
