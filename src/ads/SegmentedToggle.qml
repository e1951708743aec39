import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A row of labelled segments of equal width, one of them selected. It only reports taps; the
// owner decides what becomes selected.
Item {
    id: switcher
    property var labels: []
    property int currentIndex: 0
    property color selectedColor: Theme.adAccent
    signal toggled(int index)

    implicitWidth: 400
    implicitHeight: row.implicitHeight

    Row {
        id: row
        Repeater {
            model: switcher.labels
            delegate: AbstractButton {
                id: segment
                objectName: "segment" + index
                readonly property bool selected: index === switcher.currentIndex
                width: switcher.width / Math.max(1, switcher.labels.length)
                implicitHeight: Math.max(48, label.implicitHeight + 12)
                onClicked: switcher.toggled(index)
                Accessible.name: modelData.replace(/\n/g, " ")
                Accessible.checkable: true
                Accessible.checked: selected
                background: Rectangle {
                    color: segment.selected ? switcher.selectedColor : (segment.down ? Theme.chipPressed : Theme.chip)
                    border.color: Theme.divider
                    border.width: 1
                }
                contentItem: Label {
                    id: label
                    Accessible.ignored: true
                    text: modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: segment.selected ? Theme.onColor : Theme.textDim
                }
            }
        }
    }
}
