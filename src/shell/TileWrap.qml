import QtQuick

// The dashboard's tiles in centred rows that wrap with the width, 20 px apart. Given
// `maxPerRow`, no row holds more: six tiles then make an even grid instead of one long row.
Column {
    id: wrap
    property var tiles: []
    property int tileSize: 160
    property int maxPerRow: 0 // no limit
    signal tileClicked(int index)

    readonly property int gap: 20
    readonly property int fits: Math.max(1, Math.floor((width + gap) / (tileSize + gap)))
    readonly property int perRow: maxPerRow > 0 ? Math.min(fits, maxPerRow) : fits
    readonly property real rowWidth: perRow * tileSize + (perRow - 1) * gap

    spacing: gap

    Repeater {
        model: Math.ceil(wrap.tiles.length / wrap.perRow)

        Row {
            id: row
            readonly property int first: index * wrap.perRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: wrap.gap

            Repeater {
                model: wrap.tiles.slice(row.first, row.first + wrap.perRow)

                DashboardTile {
                    objectName: "tile" + (row.first + index)
                    width: wrap.tileSize
                    height: wrap.tileSize
                    imageSize: 64 * wrap.tileSize / 160
                    image: modelData.image
                    label: modelData.label
                    onClicked: wrap.tileClicked(row.first + index)
                }
            }
        }
    }
}
