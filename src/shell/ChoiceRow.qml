import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// A setting on the about page: its name and a list of choices, read out under the same name.
RowLayout {
    id: row
    required property string label
    required property var choices
    required property int current
    property alias comboName: combo.objectName
    signal chosen(int index)
    spacing: 12

    Label {
        text: row.label
        font.pixelSize: 16
        color: Theme.accentTeal
    }
    ComboBox {
        id: combo
        Layout.fillWidth: true
        model: row.choices
        currentIndex: row.current
        onActivated: (index) => row.chosen(index)
        Accessible.name: row.label
        Accessible.description: displayText
    }
}
