import QtQuick
import QtQuick.Controls
import Kalvena

// One wheel of the time picker: two-digit numbers 0..model-1, following `value`, reporting
// the number the user turns it to.
Tumbler {
    id: wheel
    property int value
    property bool active
    property color accent
    signal picked(int value)

    implicitWidth: 72
    implicitHeight: 180
    visibleItemCount: 5
    focusPolicy: Qt.NoFocus
    currentIndex: value
    onValueChanged: if (currentIndex !== value) currentIndex = value
    onCurrentIndexChanged: if (currentIndex !== value && moving) picked(currentIndex)
    onMovingChanged: if (!moving && currentIndex !== value) picked(currentIndex)

    delegate: Label {
        required property int index
        text: index < 10 ? "0" + index : String(index)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 24
        color: index === wheel.currentIndex && wheel.active ? wheel.accent : Theme.textBody
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height / wheel.visibleItemCount
        color: "transparent"
        border.color: wheel.active ? wheel.accent : Theme.outline
        radius: 4
    }
}
