import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The main shell: red title bar with logout, the black drawer of the pages, the chosen
// page as the body. On a wide window the drawer's list stays open beside the page instead.
Page {
    id: home
    objectName: "home"
    title: shell.title

    readonly property bool wide: width >= 1000
    // Widened with the modal drawer open: the list moves to the side panel, the drawer goes.
    onWideChanged: if (wide) drawer.close()

    HomeState {
        id: shell
        onSelectionChanged: home.buildBody()
        onDrawerCloseRequested: drawer.close()
    }

    // A different entry gets a new page; the old one is discarded.
    function buildBody() {
        const page = shell._getDrawerItemWidget(shell.selectedDrawerIndex)
        body.source = ""
        body.sourceComponent = undefined
        if (page.url)
            body.setSource(page.url, page.properties)
        else
            body.sourceComponent = errorText
    }

    // The shell takes no back action itself; the page in it may (the dashboard does).
    function handleBack() {
        const page = body.item
        return !!page && typeof page.handleBack === "function" && page.handleBack()
    }

    Component.onCompleted: buildBody()

    header: ToolBar {
        objectName: "titleBar"
        height: 56
        Material.background: Theme.appBar
        Material.elevation: 0

        IconButton {
            id: menuButton
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: !home.wide
            iconName: "menu"
            Accessible.name: qsTr("Menü")
            onClicked: drawer.open()
        }

        Label {
            objectName: "shellTitle"
            anchors.left: home.wide ? parent.left : menuButton.right
            anchors.leftMargin: home.wide ? 20 : 16
            anchors.right: logoutButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: shell.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onColor
            font.bold: true
            font.pixelSize: 20
        }

        IconButton {
            id: logoutButton
            objectName: "logoutButton"
            anchors.right: parent.right
            anchors.rightMargin: 20 - (width - 24) / 2 // the glyph where it always was
            anchors.verticalCenter: parent.verticalCenter
            iconName: "exit_to_app"
            Accessible.name: qsTr("Çıkış Yap")
            onClicked: shell.logout()
        }
    }

    // The drawer's entries, always open, on a wide window.
    Rectangle {
        id: sidePanel
        objectName: "sidePanel"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: home.wide ? 304 : 0
        visible: home.wide
        color: Theme.drawerBackground

        Loader {
            anchors.fill: parent
            active: home.wide
            sourceComponent: DrawerMenu {
                objectName: "sidePanelList"
                shellState: shell
                activeFocusOnTab: true
            }
        }
    }

    Loader {
        id: body
        objectName: "drawerBody"
        anchors.left: sidePanel.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
    // The window's F5 and Ctrl+N act on the page shown here.
    function activePage() { return body.item }

    Connections {
        target: body.item
        ignoreUnknownSignals: true
        function onDueBoardRequested() { shell.openDueBoard() }
    }

    Component {
        id: errorText
        Text { text: qsTr("Error") }
    }

    // Ctrl+1 ... Ctrl+9 open the drawer's entries, while the shell is the screen on top.
    Instantiator {
        model: Math.min(9, shell.drawerItems.length)
        delegate: Shortcut {
            required property int index
            sequence: "Ctrl+" + (index + 1)
            enabled: home.StackView.status === StackView.Active
            onActivated: {
                drawer.close()
                shell._onSelectItem(index)
            }
        }
    }

    Drawer {
        id: drawer
        Overlay.modal: Scrim {}
        objectName: "drawer"
        width: Math.min(304, home.width * 0.85)
        height: home.Window.height
        // Only the shell on top may be swiped open, not one covered by another screen.
        // On a wide window the side panel takes its place.
        interactive: !home.wide && home.StackView.status === StackView.Active
        background: Rectangle { color: Theme.drawerBackground }
        // A popup is read as a dialog named after its frame's title, which no Drawer property sets.
        Binding { target: drawer.contentItem.parent; property: "title"; value: qsTr("Menü") }

        // Opened, the keyboard is on the list, at the current entry: arrows move, Enter opens.
        onOpened: {
            drawerList.currentIndex = shell.selectedDrawerIndex
            drawerList.forceActiveFocus()
        }

        DrawerMenu {
            id: drawerList
            objectName: "drawerList"
            anchors.fill: parent
            shellState: shell
        }
    }
}
