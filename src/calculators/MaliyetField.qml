import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// A number field of the route cost screen: caption above, hint inside, decimal keypad.
ColumnLayout {
    id: box
    property alias caption: captionLabel.text
    property alias hint: input.placeholderText
    property alias text: input.text
    property alias fieldName: input.objectName
    readonly property alias input: input
    signal edited(string text)

    spacing: 0

    Label {
        id: captionLabel
        Layout.fillWidth: true
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: input.activeFocus ? Material.accent : Theme.textLabel
    }
    TextField {
        id: input
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        font.pixelSize: 15
        onTextEdited: box.edited(text)
        Accessible.name: box.caption
    }
}
