import QtQuick

// The dashboard's tiles in centred rows that wrap with the width, 20 px apart.
Column {
    id: wrap
    property var tiles: []
    signal tileClicked(int index)

    readonly property int tileSize: 160
    readonly property int gap: 20
    readonly property int perRow: Math.max(1, Math.floor((width + gap) / (tileSize + gap)))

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
                    image: modelData.image
                    label: modelData.label
                    onClicked: wrap.tileClicked(row.first + index)
                }
            }
        }
    }
}
