import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The main shell: red title bar with logout, the black drawer of the pages, the chosen
// page as the body.
Page {
    id: home
    objectName: "home"
    title: shell.title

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
        Material.background: Material.color(Material.Red)
        Material.elevation: 0

        IconButton {
            id: menuButton
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "menu"
            onClicked: drawer.open()
        }

        Label {
            objectName: "shellTitle"
            anchors.left: menuButton.right
            anchors.leftMargin: 16
            anchors.right: logoutButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: shell.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.bold: true
            font.pixelSize: 20
        }

        Label {
            id: logoutButton
            objectName: "logoutButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "exit_to_app"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: "white"
            TapHandler { onTapped: shell.logout() }
        }
    }

    Loader {
        id: body
        objectName: "drawerBody"
        anchors.fill: parent
    }

    Connections {
        target: body.item
        ignoreUnknownSignals: true
        function onDueBoardRequested() { shell.openDueBoard() }
    }

    Component {
        id: errorText
        Text { text: "Error" }
    }

    Drawer {
        id: drawer
        objectName: "drawer"
        width: Math.min(304, home.width * 0.85)
        height: home.Window.height
        // Only the shell on top may be swiped open, not one covered by another screen.
        interactive: home.StackView.status === StackView.Active
        background: Rectangle { color: "black" }

        ListView {
            objectName: "drawerList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: shell.drawerItems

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
                selected: index === shell.selectedDrawerIndex
                onClicked: shell._onSelectItem(index)
            }
        }
    }
}
