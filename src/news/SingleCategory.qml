import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena
import "newsroutes.js" as NewsRoutes

// All posts of one category, paged, under its name.
Page {
    id: page
    objectName: "singleCategory"
    Accessible.name: category.name
    property var category: ({ name: "", id: 0 })
    background: Rectangle { color: Theme.feedBackground }

    header: ToolBar {
        height: 56
        Material.background: page.Material.primary
        Material.foreground: Theme.onColor

        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            onClicked: NewsRoutes.back(page, Navigator)
        }
        Label {
            objectName: "categoryTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: page.category.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onColor
            font.pixelSize: 20
            font.bold: true
        }
    }

    PostsList {
        objectName: "categoryPosts"
        anchors.fill: parent
        category: page.category.id
    }
}
