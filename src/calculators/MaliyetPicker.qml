import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// A coefficient picker of the route cost screen: caption above, the chosen entry inside.
ColumnLayout {
    id: box
    property alias caption: captionLabel.text
    property alias entries: combo.model
    property alias currentIndex: combo.currentIndex
    property alias pickerName: combo.objectName
    signal chosen(int index)

    spacing: 0

    Label {
        id: captionLabel
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.textLabel
    }
    ComboBox {
        id: combo
        Layout.fillWidth: true
        font.pixelSize: 13
        onActivated: (index) => box.chosen(index)
        Accessible.name: box.caption
        // Entries are longer than a narrow pane: the list opens wider, towards the pane's inside.
        popup.width: Math.max(width, 250)
        popup.x: width - popup.width
    }
}
