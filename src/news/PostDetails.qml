import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena
import "newsroutes.js" as NewsRoutes

// A post in full: a 300-point header with the picture that collapses to a 56-point bar while
// the content scrolls under it, and comes back as soon as the reader scrolls up.
Page {
    id: page
    objectName: "postDetails"
    Accessible.name: post.title || ""
    property var post: ({})
    background: Rectangle { color: Theme.pageBackground }

    PostDetailsState { id: details }

    readonly property real expandedHeight: 300
    readonly property real collapsedHeight: 56
    // The header's texts line up with the text column of a wide window.
    readonly property real textInset: Math.max(16, (width - 720) / 2)
    // How far the header is pushed up: grows while scrolling down, shrinks at once when going up.
    property real collapse: 0
    property real lastContentY: 0

    Flickable {
        id: flick
        objectName: "postFlick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.expandedHeight + body.height + 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        onContentYChanged: {
            const delta = contentY - page.lastContentY
            page.lastContentY = contentY
            const room = page.expandedHeight - page.collapsedHeight
            page.collapse = delta > 0 ? Math.min(room, Math.min(page.collapse + delta, contentY))
                                      : Math.max(0, Math.min(page.collapse, contentY) + Math.max(delta, -room))
        }

        Text {
            id: body
            objectName: "postContent"
            // Lines of a readable length on a wide window, centred.
            x: (flick.width - width) / 2
            y: page.expandedHeight + 8
            width: Math.min(flick.width - 16, 720)
            text: Theme.richTextStyle + details.safeContent(page.post.content || "", Math.floor(width))
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: 16
            color: Theme.textHeading
            linkColor: Theme.textLink
            // Links are shown, not followed.
            onLinkActivated: {}
        }
    }

    Item {
        id: header
        objectName: "postHeader"
        width: parent.width
        height: Math.max(page.collapsedHeight, page.expandedHeight - page.collapse)
        clip: true

        Rectangle { anchors.fill: parent; color: page.Material.primary }

        Item {
            anchors.fill: parent
            opacity: Math.min(1, (header.height - page.collapsedHeight) / 80)

            CachedImage {
                objectName: "headerImage"
                width: parent.width
                height: page.expandedHeight
                anchors.bottom: parent.bottom
                url: page.post.imageUrl || ""
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.3; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.imageScrim }
                }
            }
            // Beside the pill rather than under it, so that both stay readable.
            Author {
                x: pill.visible ? pill.x + pill.width + 12 : page.textInset
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                name: page.post.authorName || ""
                avatar: page.post.authorAvatar || ""
                visible: !!page.post.hasAuthor
            }
            Label {
                objectName: "headerTitle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: page.textInset
                anchors.rightMargin: page.textInset
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 35 + 8
                text: page.post.title || ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 18
            }
            CategoryPill {
                id: pill
                x: page.textInset
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: page.post.categoryPill || ""
            }
        }

        IconButton {
            objectName: "backButton"
            x: 4
            y: (page.collapsedHeight - height) / 2
            iconName: "arrow_back"
            onClicked: NewsRoutes.back(page, Navigator)
        }
    }
}
