import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The calendar of the date and date-range pickers. CalendarState holds the rules; this draws
// them. Keyboard: arrows move a day or a week, PageUp/PageDown a month, Space picks the focused
// day, Enter picks it and confirms once the choice is complete, Esc closes without an answer.
Dialog {
    id: dialog
    Overlay.modal: Scrim {}

    property ModalRequest request
    property var setup
    readonly property color accent: Theme.pickerAccent
    readonly property alias calendar: calendar
    title: calendar.helpText // read by a screen reader only: the header below replaces the title bar

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 328, 360)
    modal: true
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 4; color: Theme.dialogBackground; border.color: Theme.outline }
    onOpened: keys.forceActiveFocus()

    function confirm() {
        if (calendar.answerTo(request))
            close()
    }

    CalendarState {
        id: calendar
        setup: dialog.setup
    }

    header: Rectangle {
        implicitHeight: headColumn.implicitHeight + 32
        color: dialog.accent
        radius: 4
        Column {
            id: headColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 8
            Label {
                objectName: "pickerHelpText"
                width: parent.width
                text: calendar.helpText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.onColorSoft
                font.pixelSize: 13
            }
            Label {
                objectName: "pickerHeadline"
                width: parent.width
                text: calendar.headline
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onColor
                font.pixelSize: 24
            }
        }
    }

    Item {
        id: keys
        objectName: "calendarKeys"
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        width: parent.width
        focus: true
        Keys.onPressed: (event) => {
            switch (event.key) {
            case Qt.Key_Left: calendar.moveFocus(-1); break
            case Qt.Key_Right: calendar.moveFocus(1); break
            case Qt.Key_Up: calendar.moveFocus(-7); break
            case Qt.Key_Down: calendar.moveFocus(7); break
            case Qt.Key_PageUp: calendar.moveMonth(-1); break
            case Qt.Key_PageDown: calendar.moveMonth(1); break
            case Qt.Key_Space: calendar.pickFocused(); break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                if (calendar.enter())
                    dialog.confirm()
                break
            default: return
            }
            event.accepted = true
        }

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 8
                Label {
                    objectName: "pickerMonthTitle"
                    Layout.fillWidth: true
                    text: calendar.monthTitle
                    font.pixelSize: 15
                    font.weight: Font.Medium
                }
                IconButton {
                    objectName: "previousMonth"
                    iconName: "chevron_left"
                    iconColor: Theme.textIcon
                    enabled: calendar.hasPreviousMonth
                    opacity: enabled ? 1 : 0.3
                    focusPolicy: Qt.NoFocus
                    onClicked: calendar.moveMonth(-1)
                }
                IconButton {
                    objectName: "nextMonth"
                    iconName: "chevron_right"
                    iconColor: Theme.textIcon
                    enabled: calendar.hasNextMonth
                    opacity: enabled ? 1 : 0.3
                    focusPolicy: Qt.NoFocus
                    onClicked: calendar.moveMonth(1)
                }
            }

            DayOfWeekRow {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                locale: grid.locale
                delegate: Label {
                    text: model.shortName
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textIcon
                    font.pixelSize: 13
                }
            }

            MonthGrid {
                id: grid
                objectName: "monthGrid"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                // Six rows of 40: the grid sizes its cells from its own height, so it has no
                // implicit height to offer a layout.
                Layout.preferredHeight: 6 * 40
                spacing: 0 // a picked range reads as one band
                locale: Qt.locale("tr_TR")
                year: calendar.year
                month: calendar.monthIndex
                delegate: CalendarDay {
                    day: model.day
                    monthIndex: model.month
                    year: model.year
                    today: model.today
                    calendar: dialog.calendar
                    shownMonth: grid.month
                    accent: dialog.accent
                }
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
                text: calendar.cancelText
                font.capitalization: Font.MixedCase
                focusPolicy: Qt.NoFocus
                onClicked: dialog.close()
            }
            Button {
                objectName: "pickerConfirm"
                flat: true
                text: calendar.confirmText
                enabled: calendar.canConfirm
                font.capitalization: Font.MixedCase
                focusPolicy: Qt.NoFocus
                onClicked: dialog.confirm()
            }
        }
    }
}
