import QtQuick
import Qt5Compat.GraphicalEffects

// A picture clipped to a circle of the given radius.
Item {
    id: root
    property alias source: picture.source
    property real radius: 50
    width: radius * 2
    height: radius * 2

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        visible: false
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
    }
}
