import QtQuick
import QtQuick.Controls
import Kalvena

// Wraps a screen; while inProgress a tinted modal barrier with a spinner takes every input.
Item {
    id: hud
    default property alias content: holder.data
    property bool inProgress: false
    property real overlayOpacity: 0.3
    property color color: Theme.overlay

    Item {
        id: holder
        anchors.fill: parent
        enabled: !hud.inProgress
    }

    Rectangle {
        anchors.fill: parent
        visible: hud.inProgress
        color: hud.color
        opacity: hud.overlayOpacity
    }

    MouseArea {
        objectName: "progressBarrier"
        anchors.fill: parent
        visible: hud.inProgress
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: hud.inProgress
        running: hud.inProgress
    }
}
