import QtQuick
import QtQuick.Controls
import Kalvena

// The shell's entries under the logo, in the modal drawer or in the side panel of a wide window.
// The list holds the keyboard: arrows move the mark, Enter opens the entry.
ListView {
    id: menu
    required property HomeState shellState

    keyNavigationEnabled: true
    // Reached with the keyboard, the list starts at the shown entry.
    onActiveFocusChanged: if (activeFocus) currentIndex = shellState.selectedDrawerIndex
    Keys.onReturnPressed: shellState._onSelectItem(currentIndex)
    Keys.onEnterPressed: shellState._onSelectItem(currentIndex)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    model: shellState.drawerItems

    header: Item {
        width: ListView.view.width
        height: 40 + 146 + 30
        Image {
            objectName: "drawerLogo"
            x: (parent.width - width) / 2
            y: 40
            width: 145.75
            height: 146
            fillMode: Image.Stretch
            source: "qrc:/assets/splashlogo.png"
        }
    }

    delegate: DrawerItemRow {
        objectName: "drawerItem" + index
        width: ListView.view.width
        title: modelData.title
        iconName: modelData.icon
        selected: index === menu.shellState.selectedDrawerIndex
        keyboardCurrent: ListView.isCurrentItem && menu.activeFocus
        focusPolicy: Qt.NoFocus // the list holds the keyboard, not each row
        onClicked: menu.shellState._onSelectItem(index)
    }
}
