import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Light or dark colours, kept and shown at once.
RowLayout {
    spacing: 12

    Label {
        text: qsTr("Tema")
        font.pixelSize: 16
        color: Theme.accentTeal
    }
    ComboBox {
        objectName: "themeChoice"
        Layout.fillWidth: true
        model: [ qsTr("Açık"), qsTr("Koyu") ]
        currentIndex: ThemeSetting.choice
        onActivated: (index) => ThemeSetting.choice = index
        Accessible.name: qsTr("Tema")
        Accessible.description: displayText
    }
}
