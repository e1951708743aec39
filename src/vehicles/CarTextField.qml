import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// A labelled one-line field with the message of the last check under it.
ColumnLayout {
    id: field
    property alias label: caption.text
    property alias hint: input.placeholderText
    property alias text: input.text
    property alias input: input
    property string error
    property bool numeric: false
    signal edited(string text)

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 0

    Label {
        id: caption
        Layout.fillWidth: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: field.error ? Theme.error : Theme.textLabel
    }
    TextField {
        id: input
        objectName: "input"
        Layout.fillWidth: true
        selectByMouse: true
        // A decimal keypad without a sign where the platform has one.
        inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: field.edited(text)
        Accessible.name: field.label
        Accessible.description: field.error !== "" ? field.error : input.placeholderText
    }
    Label {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: text !== ""
        text: field.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.error
        font.pixelSize: 12
    }
}
