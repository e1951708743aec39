import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena
import "newsroutes.js" as NewsRoutes

// The blog's categories, most posts first; a card opens the category's posts.
Item {
    id: tab

    CategoriesTabState { id: categoriesState }

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: categoriesState.kept
        onRetry: categoriesState.retry()
    }

    BusyIndicator {
        objectName: "categoriesBusy"
        anchors.centerIn: parent
        running: categoriesState.isLoading && !categoriesState.kept.shown
        visible: running
    }

    NoticeCard {
        objectName: "categoriesFailed"
        visible: categoriesState.failed
        text: qsTr("Kategoriler getirilemedi.")
        actionText: qsTr("Yeniden Dene")
        onAction: categoriesState.retry()
    }

    ListView {
        id: list
        objectName: "categoriesList"
        anchors.top: keptBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !categoriesState.failed
        clip: true
        topMargin: 8
        bottomMargin: 8
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: categoriesState.categories

        delegate: Pane {
            id: card
            required property int index
            required property string name
            required property int categoryId
            required property string initial
            objectName: "categoryCard" + index
            x: 12
            width: ListView.view.width - 24
            height: 64
            padding: 0
            Material.elevation: 2
            background: Rectangle { radius: 12; color: Theme.cardBackground; border.color: Theme.cardBorder }

            Rectangle {
                id: avatar
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 20
                color: tab.Material.primary
                Label {
                    objectName: "categoryInitial"
                    anchors.centerIn: parent
                    text: card.initial
                    textFormat: Text.PlainText
                    color: Theme.onColor
                    font.pixelSize: 18
                }
            }
            Label {
                objectName: "categoryName"
                anchors.left: avatar.right
                anchors.leftMargin: 16
                anchors.right: arrow.left
                anchors.verticalCenter: parent.verticalCenter
                text: card.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                color: Theme.textHeading
            }
            Label {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true // an icon ligature
                text: "arrow_forward_ios"
                font.family: "Material Icons"
                font.pixelSize: 18
                color: Theme.textSecondary
            }
            CardButton {
                text: card.name
                onClicked: NewsRoutes.open(card, Navigator, "SingleCategory",
                                           { category: { name: card.name, id: card.categoryId } })
            }
        }
    }
}
