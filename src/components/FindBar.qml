import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// Ctrl+F over a list: a field that narrows the rows shown to those that contain its text.
// Esc in the field, or its close button, empties it and puts it away.
Rectangle {
    id: bar
    required property RowFilter filter
    property string hint: qsTr("Listede ara")

    objectName: "findBar"
    visible: false
    implicitHeight: visible ? 52 : 0
    color: Theme.barBackground

    function open() {
        visible = true
        field.forceActiveFocus()
        field.selectAll()
    }
    function close() {
        field.clear()
        visible = false
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.cardBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 8

        Label {
            Accessible.ignored: true
            text: "search"
            font.family: "Material Icons"
            font.pixelSize: 22
            color: Theme.textSecondary
        }
        TextField {
            id: field
            objectName: "findField"
            Layout.fillWidth: true
            placeholderText: bar.hint
            Accessible.name: bar.hint
            onTextChanged: bar.filter.text = text
            // Esc belongs to the field while it has the focus, not to the window's back key.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: bar.close()
        }
        Label {
            objectName: "findCount"
            visible: bar.filter.active
            text: bar.filter.count === 0 ? qsTr("Eşleşen kayıt yok") : qsTr("%n kayıt", "", bar.filter.count)
            color: Theme.textLabel
        }
        IconButton {
            objectName: "findClose"
            iconName: "close"
            iconColor: Theme.textLabel
            Accessible.name: qsTr("Aramayı kapat")
            onClicked: bar.close()
        }
    }
}
