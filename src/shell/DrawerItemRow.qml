import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One row of the shell's drawer: icon and white bold title; the selected row is marked.
ItemDelegate {
    id: row
    property string title
    property string iconName
    property bool selected: false
    // The row the arrow keys are on, while the list has the keyboard.
    property bool keyboardCurrent: false

    height: 56
    highlighted: selected
    leftPadding: 16
    rightPadding: 16
    background: Rectangle {
        color: row.selected ? Theme.drawerSelected : (row.down ? Theme.drawerPressed : Theme.drawerBackground)
        Rectangle {
            visible: row.selected
            width: 4
            height: parent.height
            color: Theme.accentRed
        }
        Rectangle {
            objectName: "focusMark"
            anchors.fill: parent
            anchors.margins: 2
            color: "transparent"
            border.width: 2
            border.color: Theme.onColor
            visible: row.keyboardCurrent || row.visualFocus
        }
    }
    Accessible.name: title
    Accessible.description: selected ? qsTr("Açık sayfa") : ""

    contentItem: RowLayout {
        spacing: 24
        Label {
            objectName: "icon"
            Accessible.ignored: true // a ligature name; the row is named after its title
            text: row.iconName
            font.family: "Material Icons"
            font.pixelSize: 30
            color: row.selected ? Theme.drawerSelectedText : Theme.onColor
        }
        Label {
            objectName: "title"
            Accessible.ignored: true // read as the row's name
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onColor
            font.bold: true
            font.pixelSize: 20
        }
    }
}
