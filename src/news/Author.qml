import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The author's avatar and name, in white for a picture behind; nothing for a post without one.
Row {
    id: author
    property var post: ({})
    visible: !!post.hasAuthor
    spacing: 8
    height: 26

    CachedImage {
        objectName: "authorAvatar"
        width: 26
        height: 26
        radius: 4
        url: author.post.authorAvatar || ""
    }
    Label {
        objectName: "authorName"
        anchors.verticalCenter: parent.verticalCenter
        text: author.post.authorName || ""
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 14
        layer.enabled: true
        layer.effect: DropShadow {
            radius: 4
            samples: 9
            color: "#a0000000"
            horizontalOffset: 0
            verticalOffset: 1
        }
    }
}
