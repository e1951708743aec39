import QtQuick
import QtQuick.Shapes
import Kalvena

// A card whose corners are cut off slightly at an angle.
Item {
    id: card
    property color color: Theme.tenderOrange
    property real bevel: 8
    default property alias content: holder.data

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: card.color
            strokeColor: "transparent"
            startX: card.bevel; startY: 0
            PathLine { x: card.width - card.bevel; y: 0 }
            PathLine { x: card.width; y: card.bevel }
            PathLine { x: card.width; y: card.height - card.bevel }
            PathLine { x: card.width - card.bevel; y: card.height }
            PathLine { x: card.bevel; y: card.height }
            PathLine { x: 0; y: card.height - card.bevel }
            PathLine { x: 0; y: card.bevel }
            PathLine { x: card.bevel; y: 0 }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
