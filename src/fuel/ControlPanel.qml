import QtQuick

// The buttons above the results: they wrap onto further lines when the width is short, and
// each line spreads its spare width evenly around its buttons.
Item {
    id: panel
    default property alias buttons: holder.data
    property real padding: 8

    implicitHeight: holder.lines * rowHeight + (holder.lines + 1) * padding
    property real rowHeight: 48
    onWidthChanged: Qt.callLater(layout)
    Component.onCompleted: Qt.callLater(layout)

    // Buttons whose width changes with their caption ("Veri Bekleniyor...") lay the panel out again.
    property var watched: []

    function layout() {
        const items = []
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            if (watched.indexOf(child) < 0) {
                watched.push(child)
                child.widthChanged.connect(() => Qt.callLater(panel.layout))
                child.visibleChanged.connect(() => Qt.callLater(panel.layout))
            }
            if (child.visible)
                items.push(child)
        }
        let line = [], used = 0, y = padding, lines = 0
        const flush = () => {
            if (line.length === 0)
                return
            const gap = Math.max(0, (width - used) / (line.length + 1))
            let x = gap
            for (const it of line) {
                it.x = x
                it.y = y + (rowHeight - it.height) / 2
                x += it.width + gap
            }
            y += rowHeight + padding
            lines += 1
            line = []
            used = 0
        }
        for (const it of items) {
            if (line.length > 0 && used + it.width + (line.length + 2) * 4 > width)
                flush()
            line.push(it)
            used += it.width
        }
        flush()
        holder.lines = Math.max(1, lines)
    }

    Item {
        id: holder
        property int lines: 1
        anchors.fill: parent
        onChildrenChanged: Qt.callLater(panel.layout)
    }
}
