import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A yes/no question (Navigator.confirm). The no button comes first; closing the dialog any
// other way (Esc, a click outside) is no answer, which Navigator.confirm reads as no.
Dialog {
    id: dialog
    Overlay.modal: Scrim {}
    objectName: "confirmDialog"

    property ModalRequest request
    property string question
    property string noText
    property string yesText

    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 360)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    header: Label {
        objectName: "confirmTitle"
        text: dialog.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 20
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
    }
    // Drawn without a layer effect, which not every scene graph backend renders.
    background: Rectangle {
        radius: 4
        color: Theme.dialogBackground
        border.color: Theme.outline
    }

    function reply(yes) {
        if (request)
            request.answer(yes)
        close()
    }

    // The content item itself, sized by the dialog: a wrapping child that bound its own width to
    // availableWidth fed its height back into the dialog's implicit height (a binding loop).
    contentItem: Label {
        objectName: "confirmQuestion"
        text: dialog.question
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 16
    }

    // Enter answers with the button that has the focus; with neither, with yes, the default.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened
        onActivated: dialog.reply(!noButton.activeFocus)
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Button {
                id: noButton
                objectName: "confirmNo"
                flat: true
                text: dialog.noText
                font.capitalization: Font.MixedCase
                onClicked: dialog.reply(false)
            }
            Button {
                objectName: "confirmYes"
                flat: true
                text: dialog.yesText
                font.capitalization: Font.MixedCase
                onClicked: dialog.reply(true)
            }
        }
    }
}
