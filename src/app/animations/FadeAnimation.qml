import QtQuick

// Lets one piece of a screen drop into place: after 500 ms x delay it fades in over 500 ms
// while sliding down from -30 px. Before that it is invisible.
Item {
    id: root
    property real delay: 0
    default property alias content: inner.data

    implicitHeight: inner.childrenRect.height

    Item {
        id: inner
        width: root.width
        height: root.height
        opacity: 0
        y: -30
    }

    Timer {
        interval: Math.round(500 * root.delay)
        running: true
        onTriggered: drop.start()
    }

    ParallelAnimation {
        id: drop
        NumberAnimation { target: inner; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation {
            target: inner; property: "y"; from: -30; to: 0; duration: 500
            easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }
}
