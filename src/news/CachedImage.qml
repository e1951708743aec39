import QtQuick
import Qt5Compat.GraphicalEffects

// A remote picture through the app's cached network; the packaged placeholder while it loads,
// and also when there is no address or the picture cannot be loaded.
Item {
    id: root
    property string url
    property real radius: 0
    readonly property bool loaded: picture.status === Image.Ready

    layer.enabled: radius > 0
    layer.effect: OpacityMask {
        maskSource: Rectangle { width: root.width; height: root.height; radius: root.radius }
    }

    Image {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !root.loaded
        source: "qrc:/assets/placeholder.jpg"
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: root.url
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        visible: root.loaded
    }
}
