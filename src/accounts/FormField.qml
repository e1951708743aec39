import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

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

    Label {
        id: labelText
        Accessible.ignored: true // the field itself is named after it
        color: field.error ? "#D32F2F" : "#616161"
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
        // Qt 6.4 drops the name of a password field (its accessible name is empty while it is
        // marked as a password edit): there the label is read as the description.
        readonly property bool secret: echoMode === TextInput.Password || echoMode === TextInput.PasswordEchoOnEdit
        Accessible.description: secret ? [field.label, field.error].filter(t => t !== "").join(", ")
                                       : field.error !== "" ? field.error : input.placeholderText
    }
    RowLayout {
        Layout.fillWidth: true
        visible: field.error !== "" || field.showCounter
        Label {
            objectName: "fieldError"
            Accessible.ignored: text === "" // read with the field, as its description
            Layout.fillWidth: true
            text: field.error
            color: "#D32F2F"
            font.pixelSize: 12
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Label {
            visible: field.showCounter
            text: input.length + "/" + field.maxLength
            color: "#757575"
            font.pixelSize: 12
            textFormat: Text.PlainText
        }
    }
}
