import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The frame of the add and the edit dialog: a modal over the page with a cross to close it, the
// title, the form and the round save button. A successful save hands the record to the request
// (the opener) and closes the dialog while the fresh main shell takes over.
Popup {
    id: dialog
    Overlay.modal: Scrim {}
    property ModalRequest request
    property CarDialogState form
    property string saveIcon: "add"

    // No wider than a form reads well; centred on a wide window.
    width: Math.min(parent.width - 24, 640)
    x: (parent.width - width) / 2
    y: 24
    height: parent.height - 48
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    focus: true // Esc reaches a popup only when it holds the focus
    background: Rectangle { radius: 8; color: Theme.dialogBackground }

    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: dialog.contentItem.parent; property: "title"; value: dialog.form ? dialog.form.title : "" }

    Connections {
        target: dialog.form
        function onSaved(record) {
            if (dialog.request)
                dialog.request.answer(record)
            dialog.close()
        }
    }

    Flickable {
        id: scroller
        objectName: "dialogScroller"
        anchors.fill: parent
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroller.width
            padding: 16
            spacing: 12

            Item {
                width: parent.width - 32
                height: closeButton.height
                IconButton {
                    id: closeButton
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    iconColor: Theme.textDim
                    onClicked: dialog.close()
                }
            }
            Label {
                objectName: "dialogTitle"
                width: parent.width - 32
                text: dialog.form ? dialog.form.title : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 22
                font.bold: true
            }

            CarForm {
                width: parent.width - 32
                form: dialog.form
            }

            RoundButton {
                id: saveButton
                objectName: "saveButton"
                Accessible.name: dialog.form ? dialog.form.buttonCaption : ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: 48
                highlighted: true
                Material.accent: Theme.accentRed
                enabled: dialog.form && !dialog.form.done && !dialog.form.saving
                onClicked: dialog.form.save()
                contentItem: Column {
                    spacing: 2
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Accessible.ignored: true // an icon ligature
                        text: dialog.saveIcon
                        font.family: "Material Icons"
                        font.pixelSize: 30
                        color: Theme.onColor
                    }
                    Label {
                        objectName: "saveCaption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: dialog.form ? dialog.form.buttonCaption : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.onColor
                    }
                }
            }
        }
    }
}
