import QtQuick
import QtQuick.Controls
import Kalvena
import "newsroutes.js" as NewsRoutes

// The featured strip: the first page of category 94, side by side. The line about kept rows
// goes above the cards and makes the strip taller by its height.
Item {
    id: strip
    implicitHeight: 250 + keptBanner.height

    FeaturedCategoryListState { id: featured }

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: featured.kept
        onRetry: featured.retry()
    }

    BusyIndicator {
        objectName: "featuredBusy"
        anchors.centerIn: parent
        running: featured.isLoading && !featured.kept.shown
        visible: running
    }

    NoticeCard {
        objectName: "featuredFailed"
        visible: featured.failed
        text: qsTr("Yazılar getirilemedi.")
        actionText: qsTr("Yeniden Dene")
        onAction: featured.retry()
    }

    Label {
        objectName: "featuredEmpty"
        anchors.centerIn: parent
        visible: featured.empty
        text: qsTr("Bu kategoride yazı yok")
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: Theme.textSecondary
    }

    ListView {
        objectName: "featuredList"
        anchors.top: keptBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !featured.failed
        orientation: ListView.Horizontal
        clip: true
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        model: featured.posts

        delegate: Item {
            id: slot
            required property int index
            required property string title
            required property string imageUrl
            required property string categoryPill
            required property string authorName
            required property string authorAvatar
            required property bool hasAuthor
            width: card.width
            height: ListView.view.height
            PostCard {
                id: card
                objectName: "postCard" + slot.index
                anchors.verticalCenter: parent.verticalCenter
                title: slot.title
                imageUrl: slot.imageUrl
                categoryPill: slot.categoryPill
                authorName: slot.authorName
                authorAvatar: slot.authorAvatar
                hasAuthor: slot.hasAuthor
                onOpened: NewsRoutes.open(card, Navigator, "PostDetails", { post: featured.posts.get(slot.index) })
            }
        }
    }
}
