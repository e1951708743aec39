import QtQuick
import QtQuick.Controls

// Cards of a list in columns of equal width, for wide windows. A row is as tall as the tallest
// card made so far, so that cards of different heights never run into the row below. A card
// reports a change of its height with `onImplicitHeightChanged: if (GridView.view) GridView.view.measure()`.
GridView {
    id: grid
    property int columns: 2
    property real gap: 12
    readonly property real cardWidth: cellWidth - gap
    property real tallest: 0

    function measure() { Qt.callLater(measureNow) }
    function measureNow() {
        let most = 0
        const made = contentItem.children
        for (let i = 0; i < made.length; ++i)
            if (made[i] !== headerItem && made[i] !== footerItem && made[i].visible)
                most = Math.max(most, made[i].implicitHeight)
        tallest = most
    }

    leftMargin: gap
    topMargin: gap
    cellWidth: Math.floor((width - gap) / columns)
    cellHeight: tallest + gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    onCellWidthChanged: measure()
    onCountChanged: measure()
}
