import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Kalvena

// A featured post: picture, pill and author at the top, the title over a gradient at the bottom.
Item {
    id: card
    property string title
    property string imageUrl
    property string categoryPill
    property string authorName
    property string authorAvatar
    property bool hasAuthor
    signal opened()
    // Most of a phone's width; a card of its own size on a wide window, so that several show.
    readonly property real windowWidth: card.Window.width > 0 ? card.Window.width : 412
    width: windowWidth >= 1000 ? 440 : windowWidth * 0.8
    height: 200

    // The shadow of the rounded outline only: a shadow of the picture itself would square it again.
    Rectangle {
        id: outline
        anchors.fill: parent
        radius: 12
        visible: false
    }
    DropShadow {
        anchors.fill: outline
        source: outline
        radius: 10
        samples: 21
        verticalOffset: 3
        color: Qt.rgba(card.Material.primary.r, card.Material.primary.g, card.Material.primary.b, 0.5)
    }

    Item {
        id: frame
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: frame.width; height: frame.height; radius: 12 }
        }

        CachedImage {
            objectName: "cardImage"
            anchors.fill: parent
            url: card.imageUrl
        }
        CategoryPill {
            x: 12
            y: 12
            text: card.categoryPill
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.35; color: "transparent" }
                GradientStop { position: 1.0; color: Theme.imageScrim }
            }
        }
        Label {
            objectName: "cardTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            text: card.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.onColor
            font.bold: true
            font.pixelSize: 18
        }
        Author {
            x: 12
            y: 46
            name: card.authorName
            avatar: card.authorAvatar
            visible: card.hasAuthor
        }
    }

    CardButton {
        objectName: "postCardButton"
        text: card.title
        radius: 12
        onClicked: card.opened()
    }
}
