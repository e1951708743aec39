import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One of the user's own ads on a black panel: the approval badge, "Sil", and the ad's texts
// under its category picture. The row's fields arrive as required properties through the roles.
Rectangle {
    id: card
    required property int index
    required property string ilanId
    required property string image
    required property string baslik
    required property string mesaj
    required property string tarih
    required property bool onayli
    property bool silinebilir: true
    signal silRequested()

    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: Theme.darkCard
    Accessible.role: Accessible.ListItem
    Accessible.name: baslik + ", " + tarih
    Accessible.description: onayli ? qsTr("Onaylı") : qsTr("Onaysız")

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
                iconName: card.onayli ? "add" : "close"
                text: card.onayli ? qsTr("Onaylı") : qsTr("Onaysız")
                color: card.onayli ? Theme.adApproved : Theme.adPending
            }
            CircleButton {
                objectName: "deleteButton"
                iconName: "delete"
                text: qsTr("Sil")
                color: Theme.adPending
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
                color: Theme.chip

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
                        text: card.baslik
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: card.mesaj
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                    }
                    Label {
                        Layout.alignment: Qt.AlignRight
                        text: card.tarih
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 13
                    }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; radius: 32
                color: Theme.darkCard
                // The category pictures sit inside their circle already: no mask needed.
                Image {
                    anchors.centerIn: parent
                    width: 60; height: 60
                    sourceSize: Qt.size(120, 120)
                    fillMode: Image.PreserveAspectFit
                    source: card.image
                }
            }
        }
    }
}
