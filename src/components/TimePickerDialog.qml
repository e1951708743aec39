import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The 24-hour time picker (Navigator.pickTime): a wheel for hours and one for minutes.
// Keyboard: Up/Down step the wheel in focus, Left/Right switch wheels, Enter confirms, Esc
// closes without an answer.
Dialog {
    id: dialog
    Overlay.modal: Scrim {}
    objectName: "timePicker"

    property ModalRequest request
    property int initialMinutes: -1
    readonly property color accent: Theme.pickerAccent
    readonly property alias time: time
    property bool minutesFocused: false

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 328, 328)
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: qsTr("Saat seçin") // read by a screen reader only: the header below replaces the title bar
    background: Rectangle { radius: 4; color: Theme.dialogBackground; border.color: Theme.outline }
    onOpened: keys.forceActiveFocus()

    function confirm() {
        time.answerTo(request)
        close()
    }

    TimePickerState {
        id: time
        initialMinutes: dialog.initialMinutes
    }

    header: Rectangle {
        implicitHeight: headColumn.implicitHeight + 32
        color: dialog.accent
        radius: 4
        Column {
            id: headColumn
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Label {
                text: qsTr("Saat seçin")
                color: Theme.onColorSoft
                font.pixelSize: 13
            }
            Label {
                objectName: "timeHeadline"
                text: time.text
                color: Theme.onColor
                font.pixelSize: 40
            }
        }
    }

    Item {
        id: keys
        objectName: "timeKeys"
        implicitHeight: 200
        width: parent.width
        focus: true
        Keys.onPressed: (event) => {
            switch (event.key) {
            case Qt.Key_Up:
                dialog.minutesFocused ? time.stepMinute(-1) : time.stepHour(-1); break
            case Qt.Key_Down:
                dialog.minutesFocused ? time.stepMinute(1) : time.stepHour(1); break
            case Qt.Key_Left: dialog.minutesFocused = false; break
            case Qt.Key_Right: dialog.minutesFocused = true; break
            case Qt.Key_Return:
            case Qt.Key_Enter: dialog.confirm(); break
            default: return
            }
            event.accepted = true
        }

        RowLayout {
            anchors.centerIn: parent
            spacing: 8
            TimeWheel {
                objectName: "hourTumbler"
                model: 24
                value: time.hour
                active: !dialog.minutesFocused
                accent: dialog.accent
                onPicked: (v) => { time.hour = v; dialog.minutesFocused = false }
            }
            Label {
                text: ":"
                font.pixelSize: 32
            }
            TimeWheel {
                objectName: "minuteTumbler"
                model: 60
                value: time.minute
                active: dialog.minutesFocused
                accent: dialog.accent
                onPicked: (v) => { time.minute = v; dialog.minutesFocused = true }
            }
        }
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
                objectName: "pickerCancel"
                flat: true
                text: qsTr("İptal")
                font.capitalization: Font.MixedCase
                focusPolicy: Qt.NoFocus
                onClicked: dialog.close()
            }
            Button {
                objectName: "pickerConfirm"
                flat: true
                text: qsTr("Tamam")
                font.capitalization: Font.MixedCase
                focusPolicy: Qt.NoFocus
                onClicked: dialog.confirm()
            }
        }
    }
}
