import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The owner's contact details with the interest notification. Shown through Navigator.ask; it
// answers nothing, closing is the end.
Popup {
    id: dialog
    Overlay.modal: Scrim {}
    objectName: "itemDetailsDialog"

    property ModalRequest request
    property string baslik
    property string bildiri
    property string fname
    property string lname
    property string email
    property string tel
    property string fcmtoken

    modal: true
    dim: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 32 : 380, 420)
    height: Math.min(parent ? parent.height - 64 : 640, contentItem.implicitHeight)
    padding: 0
    focus: true // Esc reaches a popup only when it holds the focus
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: dialog.contentItem.parent; property: "title"; value: dialog.baslik }
    background: Rectangle { color: Theme.dialogBackground; radius: 12 }

    FontLoader { id: pacifico; source: "qrc:/fonts/Pacifico-Regular.ttf" }
    ItemDetailsDialogBoxState { id: contact; fcmtoken: dialog.fcmtoken }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "itemDetailsUpper"
            Layout.fillWidth: true
            implicitHeight: upper.implicitHeight + 24
            radius: 12
            color: Theme.dialogBand
            ColumnLayout {
                id: upper
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 6
                IconButton {
                    objectName: "itemDetailsClose"
                    Layout.alignment: Qt.AlignRight
                    iconName: "close"
                    iconColor: Theme.signalRed
                    iconSize: 28
                    onClicked: dialog.close()
                }
                Label {
                    Layout.fillWidth: true
                    text: dialog.baslik
                    textFormat: Text.PlainText
                    font.pixelSize: 24
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "itemDetailsNotice"
                    Layout.fillWidth: true
                    text: dialog.bildiri
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        Flickable {
            id: lower
            objectName: "itemDetailsLower"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentHeight
            clip: true
            contentWidth: width
            contentHeight: body.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body
                x: 16
                y: 12
                width: lower.width - 32
                spacing: 8

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 120; height: 120; radius: 60
                    color: Theme.divider
                }
                Label {
                    objectName: "ownerName"
                    Layout.fillWidth: true
                    text: dialog.fname + " " + dialog.lname
                    textFormat: Text.PlainText
                    font.family: pacifico.name
                    font.pixelSize: 28
                    font.bold: true
                    color: Theme.adPhone
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("İLAN SAHİBİ")
                    font.pixelSize: 14
                    font.weight: Font.Light
                    font.letterSpacing: 2.5
                    color: Theme.textLabel
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
                ContactCard {
                    objectName: "phoneCard"
                    Layout.fillWidth: true
                    iconName: "phone"
                    openIcon: "call"
                    value: dialog.tel
                    onCopyRequested: contact.kopyala(dialog.tel)
                    onOpenRequested: contact.telefonAc(dialog.tel)
                }
                ContactCard {
                    objectName: "emailCard"
                    Layout.fillWidth: true
                    iconName: "email"
                    openIcon: "send"
                    value: dialog.email
                    onCopyRequested: contact.kopyala(dialog.email)
                    onOpenRequested: contact.epostaAc(dialog.email)
                }
                Pane {
                    objectName: "notifyCard"
                    Layout.fillWidth: true
                    Material.elevation: 2
                    Material.background: Theme.cardBackground
                    implicitHeight: Math.max(56, contentItem.implicitHeight + topPadding + bottomPadding)
                    Button {
                        objectName: "notifyButton"
                        anchors.centerIn: parent
                        visible: dialog.fcmtoken.length > 0
                        text: contact.durumYazisi
                        font.capitalization: Font.MixedCase
                        enabled: !contact.gonderildi && !contact.busy
                        // Drawn by hand so that the sent state stays red while disabled.
                        background: Rectangle {
                            implicitWidth: 200
                            implicitHeight: 44
                            radius: 22
                            color: contact.gonderildi ? Theme.signalRed : Theme.adApproved
                            opacity: contact.busy ? 0.6 : 1
                        }
                        contentItem: Label {
                            text: parent.text
                            color: Theme.onColor
                            font.pixelSize: 16
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: contact.bildir()
                    }
                }
            }
        }
    }
}
