import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The signed-in user's own data, read-only.
Page {
    id: page
    objectName: "profilePage"
    Accessible.name: qsTr("Profilim")
    background: Rectangle { color: Theme.pageBackground }

    ProfilePageState { id: profile }

    header: ToolBar {
        Material.background: Theme.appBarStrong
        Material.elevation: 0
        ToolButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "arrow_back"
            font.family: "Material Icons"
            font.pixelSize: 24
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.textOnBright
            Accessible.name: qsTr("Geri")
            onClicked: profile.back()
        }
        Label {
            anchors.centerIn: parent
            text: qsTr("Profil")
            color: Theme.onColor
            font.pixelSize: 20
            textFormat: Text.PlainText
        }
    }

    // A dark shadow under the panel.
    Rectangle {
        x: panel.x; y: panel.y + 6
        width: panel.width; height: panel.height
        radius: panel.radius
        color: Theme.panelShadow
        opacity: 0.35
    }

    Rectangle {
        id: panel
        objectName: "profilePanel"
        // A card of a readable width on a wide window, centred.
        width: Math.min(parent.width, 720)
        x: (parent.width - width) / 2
        height: Math.max(0, page.height / 2 - 40)
        y: -radius // only the lower corners show rounded
        radius: 30
        color: Theme.appBarStrong

        ColumnLayout {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: panel.radius / 2
            spacing: 6

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                width: 112; height: 112; radius: 56
                color: Theme.darkCard
                border.color: Theme.avatarRing
                border.width: 2
                CircleImage {
                    anchors.centerIn: parent
                    radius: 50
                    source: "qrc:/assets/ogrenci.png"
                }
            }
            Label {
                objectName: "loginName"
                Layout.alignment: Qt.AlignHCenter
                text: "@" + profile.loginName
                color: Theme.onColor
                font.weight: Font.Light
                font.pixelSize: 16
                textFormat: Text.PlainText
            }
            Label {
                objectName: "fullName"
                Layout.alignment: Qt.AlignHCenter
                text: profile.fullName
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 23
                textFormat: Text.PlainText
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 2
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Accessible.ignored: true
                    text: "phone"
                    font.family: "Material Icons"
                    font.pixelSize: 26
                    color: Theme.onColor
                }
                Label {
                    objectName: "phone"
                    Layout.alignment: Qt.AlignHCenter
                    text: profile.phone
                    color: Theme.onColor
                    font.pixelSize: 16
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
