import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One row of the limit value calculation: label, name, amount with its message, delete.
Item {
    id: row
    property int rowIndex
    property string rowLabel
    property string nameLabel
    property string nameInitialText
    property string amountLabel
    property string amountText
    property string amountMessage
    property bool removable

    signal nameEdited(string text)
    signal amountEdited(string text)
    signal removeClicked()

    implicitHeight: layout.implicitHeight + 8

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Label {
            objectName: "rowLabel" + row.rowIndex
            text: row.rowLabel
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            Layout.preferredWidth: 28
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 34
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.alignment: Qt.AlignTop
            spacing: 0
            Label {
                text: row.nameLabel
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Material.accent
            }
            TextField {
                objectName: "nameField" + row.rowIndex
                Layout.fillWidth: true
                text: row.nameInitialText
                placeholderText: qsTr("Ad Giriniz...")
                onTextEdited: row.nameEdited(text)
                Accessible.name: row.rowLabel + " " + row.nameLabel
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.alignment: Qt.AlignTop
            spacing: 0
            Label {
                text: row.amountLabel
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Material.accent
            }
            TextField {
                objectName: "amountField" + row.rowIndex
                Layout.fillWidth: true
                text: row.amountText
                placeholderText: "52000"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: row.amountEdited(text)
                Accessible.name: row.rowLabel + " " + row.amountLabel
            }
            Label {
                objectName: "amountMessage" + row.rowIndex
                Layout.fillWidth: true
                text: row.amountMessage
                textFormat: Text.PlainText
                visible: text.length > 0
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.errorStrong
            }
        }

        RoundButton {
            objectName: "deleteButton" + row.rowIndex
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 18
            enabled: row.removable
            text: "delete"
            font.family: "Material Icons"
            font.capitalization: Font.MixedCase // the icon is a ligature of the lower-case name
            font.pixelSize: 22
            Material.background: Theme.danger
            Material.foreground: Theme.onColor
            Accessible.name: row.rowIndex === 0 ? qsTr("Sil") : qsTr("%1. firmayı sil").arg(row.rowIndex)
            onClicked: row.removeClicked()
        }
    }
}
