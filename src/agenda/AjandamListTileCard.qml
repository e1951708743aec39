import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One agenda entry: heading and end in orange, the description and delete buttons, and the
// days left until its start (red once past).
Rectangle {
    id: card
    required property int index
    required property string baslik
    required property string end
    required property string gun
    required property bool kirmizi
    required property string degisiklik // what changed since the user last opened it, or nothing
    signal aciklamaIstendi()
    signal silIstendi()

    readonly property color orange: Theme.tenderOrange // orange accent
    color: Theme.darkCard
    radius: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: baslik + ", " + end
    Accessible.description: qsTr("Tarihe") + " " + gun
    implicitHeight: Math.max(info.implicitHeight, countdown.implicitHeight) + 24

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ColumnLayout {
            id: info
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "ajandaBaslik"
                Layout.fillWidth: true
                text: card.baslik
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.orange
                font.pixelSize: 20
            }
            Label {
                objectName: "ajandaEnd"
                Layout.fillWidth: true
                text: card.end
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.orange
                font.pixelSize: 20
            }
            Label {
                objectName: "ajandaDegisiklik"
                visible: card.degisiklik !== ""
                text: card.degisiklik
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                color: Theme.textOnBright
                font.pixelSize: 13
                font.bold: true
                leftPadding: 8
                rightPadding: 8
                topPadding: 3
                bottomPadding: 3
                background: Rectangle { color: card.orange; radius: 8 }
            }
            Row {
                IconButton {
                    objectName: "ajandaAciklama"
                    iconName: "article"
                    iconColor: card.orange
                    onClicked: card.aciklamaIstendi()
                }
                IconButton {
                    objectName: "ajandaSil"
                    iconName: "delete"
                    iconColor: card.orange
                    onClicked: card.silIstendi()
                }
            }
        }

        Rectangle {
            id: countdown
            objectName: "ajandaGeriSayim"
            readonly property bool kirmizi: card.kirmizi
            Layout.preferredWidth: 96
            implicitHeight: countdownColumn.implicitHeight + 16
            radius: 8
            color: kirmizi ? Theme.countdownPast : card.orange
            Column {
                id: countdownColumn
                anchors.centerIn: parent
                spacing: 2
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Tarihe")
                    color: Theme.onColor
                    font.pixelSize: 14
                }
                Label {
                    objectName: "ajandaGun"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.gun
                    textFormat: Text.PlainText
                    color: Theme.onColor
                    font.pixelSize: 16
                    font.bold: true
                }
            }
        }
    }
}
