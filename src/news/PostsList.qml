import QtQuick
import QtQuick.Controls
import Kalvena
import "newsroutes.js" as NewsRoutes

// Posts of one category (0: all) page by page: arriving at the bottom asks for the next page.
// At full height (the home tab) the list never scrolls itself and shows its first page only.
ListView {
    id: list
    property alias category: paging.category
    property bool fullHeight: false

    PostsListState { id: paging }
    readonly property alias listState: paging

    height: fullHeight ? contentHeight + topMargin + bottomMargin : undefined
    interactive: !fullHeight
    clip: !fullHeight
    spacing: 10
    topMargin: 8
    bottomMargin: 8
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { visible: !list.fullHeight }
    model: paging.posts

    // Over rows kept from an earlier visit: their time, or the offline banner with its retry.
    header: KeptBanner {
        width: list.width
        notice: paging.kept
        onRetry: paging.getData()
    }

    // Each arrival at the bottom asks for the next page.
    onContentYChanged: {
        if (!fullHeight && contentHeight > height && atYEnd)
            paging.getData()
    }

    delegate: Rectangle {
        id: row
        required property int index
        required property string title
        required property string date
        required property string imageUrl
        required property string categoryName
        objectName: "postRow" + index
        x: 12
        width: ListView.view.width - 24
        height: 85 + 20
        radius: 15
        color: Theme.postRow
        border.color: Theme.postRowBorder
        border.width: 0.5

        PostListItem {
            anchors.fill: parent
            anchors.margins: 10
            title: row.title
            date: row.date
            imageUrl: row.imageUrl
            categoryName: row.categoryName
            onOpened: NewsRoutes.open(row, Navigator, "PostDetails", { post: paging.posts.get(row.index) })
        }
    }

    // The progress row; in its place, what the list has to say when it has no rows.
    footer: Item {
        width: list.width
        height: paging.failed ? failedCard.height + 24 : 56
        BusyIndicator {
            objectName: "postsListBusy"
            anchors.centerIn: parent
            running: paging.isLoading && !paging.kept.shown
            visible: running
        }
        Label {
            objectName: "postsListEmpty"
            anchors.centerIn: parent
            visible: paging.empty
            text: qsTr("Bu kategoride yazı yok")
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Theme.textSecondary
        }
        NoticeCard {
            id: failedCard
            objectName: "postsListFailed"
            visible: paging.failed
            text: qsTr("Yazılar getirilemedi.")
            actionText: qsTr("Yeniden Dene")
            onAction: paging.getData()
        }
    }
}
