import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// Shows Navigator.confirm questions as modal dialogs, one after another. The no button comes
// first; closing the dialog any other way (Esc, a click outside) answers no.
Item {
    id: host
    anchors.fill: parent

    property var queue: []
    property ConfirmRequest request: null // the unanswered question on screen
    // Copies, so that the texts stay while the dialog closes after the request went away.
    property string title
    property string question
    property string noText
    property string yesText

    function next() {
        while (queue.length > 0 && !queue[0])
            queue.shift() // deleted before its turn: it has answered no already
        if (request || dialog.visible || queue.length === 0)
            return
        request = queue.shift()
        title = request.title
        question = request.question
        noText = request.noText
        yesText = request.yesText
        dialog.open()
    }

    function answer(yes) {
        const r = request
        request = null
        if (r)
            r.answer(yes)
        dialog.close()
    }

    Connections {
        target: Navigator
        function onConfirmRequested(r) { host.queue.push(r); host.next() }
    }

    Dialog {
        id: dialog
        objectName: "confirmDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: host.title
        header: Label {
            objectName: "confirmTitle"
            text: host.title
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
            color: "white"
            border.color: "#33000000"
        }

        // Any close that is not a button press is a dismissal.
        onClosed: {
            host.answer(false)
            host.next()
        }

        Label {
            objectName: "confirmQuestion"
            width: parent.width
            text: host.question
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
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
                    objectName: "confirmNo"
                    flat: true
                    text: host.noText
                    font.capitalization: Font.MixedCase
                    onClicked: host.answer(false)
                }
                Button {
                    objectName: "confirmYes"
                    flat: true
                    text: host.yesText
                    font.capitalization: Font.MixedCase
                    onClicked: host.answer(true)
                }
            }
        }
    }
}
