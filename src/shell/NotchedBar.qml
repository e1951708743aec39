import QtQuick
import QtQuick.Shapes
import Kalvena

// A bottom bar with a round notch in the middle of its top edge for the floating button.
Item {
    id: bar
    property color color: Theme.appBarStrong
    property real notchRadius: 32

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: bar.color
            strokeWidth: -1
            startX: 0; startY: 0
            PathLine { x: bar.width / 2 - bar.notchRadius; y: 0 }
            PathArc {
                x: bar.width / 2 + bar.notchRadius; y: 0
                radiusX: bar.notchRadius; radiusY: bar.notchRadius
                direction: PathArc.Counterclockwise
            }
            PathLine { x: bar.width; y: 0 }
            PathLine { x: bar.width; y: bar.height }
            PathLine { x: 0; y: bar.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
