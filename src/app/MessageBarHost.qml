import QtQuick
import QtQuick.Controls
import Kalvena

// Shows MessageBar texts as snackbars at the bottom of the window, one after another.
Item {
    id: host
    anchors.fill: parent
    z: 1000

    property var queue: []
    readonly property int displayTime: 4000
    readonly property alias text: label.text
    readonly property bool showing: bar.visible

    function next() {
        if (bar.visible || queue.length === 0)
            return
        label.text = queue.shift()
        bar.visible = true
        timer.restart()
    }

    Connections {
        target: MessageBar
        function onShown(text) { host.queue.push(text); host.next() }
    }

    Rectangle {
        id: bar
        objectName: "messageBar"
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(48, label.implicitHeight + 28)
        color: Theme.snackbar

        Label {
            id: label
            objectName: "messageBarText"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            color: Theme.onColor
            font.pixelSize: 14
            textFormat: Text.PlainText
        }
    }

    Timer {
        id: timer
        interval: host.displayTime
        onTriggered: { bar.visible = false; host.next() }
    }
}
