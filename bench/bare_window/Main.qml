import QtQuick
import QtQuick.Controls

// The floor of the start-up and memory figures: a Material window with a drawer and a stack
// view, the frame every app of this kind starts from. Its size is the app's first-start size
// (WindowPlacement::firstSize, made smaller on a smaller screen), so that both draw as many pixels.
ApplicationWindow {
    width: Math.min(1200, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight)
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
