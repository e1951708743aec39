import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// A labelled text field with an optional character counter and the message of the last check.
ColumnLayout {
    id: field
    property alias label: labelText.text
    property alias hint: input.placeholderText
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    property int maxLength: 32767
    property bool showCounter: false
    property string error: ""
    property color underline: "transparent"
    signal edited(string text)

    spacing: 0

    // Qt 6.4 reads a password field without a name (it drops the name of a password edit) and
    // with its placeholder as description: the label names the group the field sits in instead.
    readonly property bool secret: echoMode === TextInput.Password || echoMode === TextInput.PasswordEchoOnEdit
    Accessible.role: Accessible.Grouping
    Accessible.name: label
    Accessible.ignored: !secret

    Label {
        id: labelText
        Accessible.ignored: true // the field itself is named after it
        color: field.error ? Theme.error : Theme.textLabel
        font.pixelSize: 12
        textFormat: Text.PlainText
    }
    TextField {
        id: input
        Layout.fillWidth: true
        maximumLength: field.maxLength
        selectByMouse: true
        onTextEdited: field.edited(text)
        Accessible.name: field.label
        Accessible.description: field.error !== "" ? field.error : input.placeholderText
    }
    RowLayout {
        Layout.fillWidth: true
        visible: field.error !== "" || field.showCounter
        Label {
            objectName: "fieldError"
            Accessible.ignored: text === "" // read with the field, as its description
            Layout.fillWidth: true
            text: field.error
            color: Theme.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Label {
            visible: field.showCounter
            text: input.length + "/" + field.maxLength
            color: Theme.textSecondary
            font.pixelSize: 12
            textFormat: Text.PlainText
        }
    }
}
