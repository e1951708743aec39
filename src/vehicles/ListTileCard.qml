import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One vehicle: make, model, year and plate beside the make's badge, the edit and delete
// buttons, the four due-date countdowns, the four fuel figures and the note.
Pane {
    id: card
    property var vehicle: ({})
    property real noteWidth: width / 1.4
    property bool deleteEnabled: true
    signal editClicked()
    signal deleteClicked()

    padding: 12
    Material.elevation: 2
    Material.background: "white"

    component SmallCard: Rectangle {
        id: small
        property string label
        property string text
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 70
        radius: 6
        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 2
            Label {
                objectName: "smallCardLabel"
                width: parent.width
                text: small.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "smallCardText"
                width: parent.width
                text: small.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 13
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: [
                        { name: "markaText", text: card.vehicle.marka, size: 20, bold: true },
                        { name: "modelText", text: card.vehicle.model, size: 16, bold: false },
                        { name: "yiliPlakaText", text: card.vehicle.yiliPlaka, size: 16, bold: false },
                    ]
                    Label {
                        objectName: modelData.name
                        Layout.fillWidth: true
                        text: modelData.text || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: modelData.size
                        font.bold: modelData.bold
                        color: "#212121"
                    }
                }
            }
            Rectangle {
                objectName: "logoRing"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                radius: 50
                color: "white"
                border.width: 2
                border.color: "#BDBDBD"
                CircleImage {
                    objectName: "logoImage"
                    anchors.centerIn: parent
                    radius: 48
                    source: card.vehicle.logo || ""
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            IconButton {
                objectName: "editButton"
                iconName: "edit"
                iconColor: "#1976D2"
                onClicked: card.editClicked()
            }
            IconButton {
                objectName: "deleteButton"
                iconName: "delete"
                iconColor: enabled ? "#D32F2F" : "#BDBDBD"
                enabled: card.deleteEnabled
                onClicked: card.deleteClicked()
            }
        }

        RowLayout {
            objectName: "dueCards"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: card.vehicle.due || []
                SmallCard {
                    objectName: "due" + modelData.label
                    label: modelData.label
                    text: modelData.text
                    color: !modelData.known ? "#9E9E9E" : modelData.overdue ? "#F44336" : "#FF9800"
                }
            }
        }

        RowLayout {
            objectName: "figureCards"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: card.vehicle.figures || []
                SmallCard {
                    objectName: "figure" + index
                    label: modelData.label
                    text: modelData.text
                    color: "#FF9800"
                }
            }
        }

        Label {
            text: "Arac Notu"
            font.bold: true
            font.pixelSize: 15
            color: "#212121"
        }
        Label {
            objectName: "noteText"
            Layout.preferredWidth: card.noteWidth
            text: card.vehicle.not || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: "#424242"
        }
    }
}
