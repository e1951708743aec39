import QtQuick
import QtQuick.Controls

// The floor of the start-up and memory figures: a Material window with a drawer and a stack
// view, the frame every app of this kind starts from.
ApplicationWindow {
    width: 412
    height: 915
    visible: true
    title: "Bare"

    Drawer {
        width: 304
        height: parent.height
        ListView {
            anchors.fill: parent
            model: 8
            delegate: ItemDelegate { width: ListView.view.width; text: "Sayfa " + (index + 1) }
        }
    }

    StackView {
        objectName: "stack"
        anchors.fill: parent
        initialItem: Page {
            objectName: "bare"
            header: ToolBar { Label { anchors.centerIn: parent; text: "Bare" } }
        }
    }
}
