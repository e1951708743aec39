import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A white card with a red message: no records, or a fetch that failed.
Pane {
    id: card
    property string text
    Material.elevation: 2
    Material.background: Theme.cardBackground
    padding: 16
    contentItem: Label {
        objectName: "noRecordsText"
        text: card.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.accentRed
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }
}
