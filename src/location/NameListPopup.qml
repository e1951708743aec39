import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// A whole-window list of names answering the index of the row picked. Keyboard: typing jumps
// to a name, arrows move, Enter picks, Esc goes back with no result.
Popup {
    id: picker
    Overlay.modal: Scrim {}

    property ModalRequest request
    property var names: []
    property string typed: ""
    property string title // read by a screen reader as the picker's name

    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: picker.contentItem.parent; property: "title"; value: picker.title }

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.dialogBackground }
    onOpened: list.forceActiveFocus()

    function choose(i) {
        if (i < 0 || i >= names.length)
            return
        if (request)
            request.answer(i)
        close()
    }

    IsimAtlama { id: jumper }
    Timer { id: typedReset; interval: 1000; onTriggered: picker.typed = "" }

    contentItem: ListView {
        id: list
        objectName: "nameList"
        clip: true
        focus: true
        model: picker.names
        currentIndex: picker.names.length > 0 ? 0 : -1
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            required property int index
            required property string modelData
            objectName: "nameRow-" + index
            Accessible.name: modelData
            Accessible.selectable: true
            Accessible.selected: highlighted // the row Enter would pick
            width: ListView.view.width
            height: 56
            highlighted: ListView.isCurrentItem && list.activeFocus
            contentItem: Label {
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
            }
            onClicked: picker.choose(index)
        }

        Keys.onReturnPressed: picker.choose(currentIndex)
        Keys.onEnterPressed: picker.choose(currentIndex)
        Keys.onPressed: (event) => {
            if (event.text.length !== 1 || event.text < " " || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
                return
            picker.typed += event.text
            typedReset.restart()
            // A single letter typed again steps to the next name with that letter.
            const from = picker.typed.length === 1 ? currentIndex + 1 : Math.max(currentIndex, 0)
            const i = jumper.jump(picker.names, picker.typed, from)
            if (i >= 0) {
                currentIndex = i
                positionViewAtIndex(i, ListView.Contain)
            }
            event.accepted = true
        }
    }
}
