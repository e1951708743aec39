import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One of the user's own ads on a black panel: the approval badge, "Sil", and the ad's texts
// under its category picture.
Rectangle {
    id: card
    property var ilan: ({})
    property bool silinebilir: true
    signal silRequested()

    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: "black"

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 24
            CircleButton {
                objectName: "approvalBadge"
                iconName: card.ilan.onayli ? "add" : "close"
                text: card.ilan.onayli ? "Onaylı" : "Onaysız"
                color: card.ilan.onayli ? "#43A047" : "#E53935"
            }
            CircleButton {
                objectName: "deleteButton"
                iconName: "delete"
                text: "Sil"
                color: "#E53935"
                enabled: card.silinebilir
                onClicked: card.silRequested()
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: textCard.implicitHeight + 30

            Rectangle {
                id: textCard
                y: 30
                width: parent.width
                implicitHeight: texts.implicitHeight + 48
                radius: 10
                color: "#EEEEEE"

                ColumnLayout {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 12
                    anchors.topMargin: 36
                    spacing: 6
                    Label {
                        objectName: "ownTitle"
                        Layout.fillWidth: true
                        text: card.ilan.baslik || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: card.ilan.mesaj || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                    }
                    Label {
                        Layout.alignment: Qt.AlignRight
                        text: card.ilan.tarih || ""
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 13
                    }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; radius: 32
                color: "black"
                CircleImage {
                    anchors.centerIn: parent
                    radius: 30
                    source: card.ilan.image || ""
                }
            }
        }
    }
}
