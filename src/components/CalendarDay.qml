import QtQuick
import QtQuick.Controls
import Kalvena

// One day of the picker's month grid. Days of the neighbouring months are left blank.
Item {
    id: cell
    property int day
    property int monthIndex
    property int year
    property bool today
    property CalendarState calendar
    property int shownMonth
    property color accent

    readonly property int revision: calendar ? calendar.revision : 0
    readonly property bool inMonth: monthIndex === shownMonth
    // Each reads `revision` so that it is evaluated again when the calendar changes.
    readonly property bool canPick: !!calendar && revision >= 0 && calendar.selectable(year, monthIndex, day)
    readonly property bool isEnd: !!calendar && revision >= 0 && calendar.selected(year, monthIndex, day)
    readonly property bool isBetween: !!calendar && revision >= 0 && calendar.between(year, monthIndex, day)
    readonly property bool isFocus: !!calendar && revision >= 0 && calendar.focused(year, monthIndex, day)

    objectName: inMonth ? "day-" + day : ""
    implicitWidth: 40
    implicitHeight: 40
    // Blank, not invisible: the grid's positioner would close the gap and shift every day.
    opacity: inMonth ? 1 : 0
    enabled: inMonth

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        visible: cell.isBetween
        color: Theme.rangeFill(cell.accent)
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 4
        height: width
        radius: width / 2
        color: cell.isEnd ? cell.accent : "transparent"
        border.width: cell.isFocus || cell.today ? 1 : 0
        border.color: cell.isEnd ? Theme.onColor : cell.isFocus ? Theme.textBody : cell.accent
    }

    Label {
        anchors.centerIn: parent
        text: cell.day
        font.pixelSize: 14
        color: cell.isEnd ? Theme.onColor : cell.canPick ? Theme.textBody : Theme.textHint
    }

    MouseArea {
        anchors.fill: parent
        enabled: cell.inMonth && cell.canPick
        onClicked: cell.calendar.pickDay(cell.year, cell.monthIndex, cell.day)
    }
}
