import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Kalvena

// The author's avatar and name, in white for a picture behind.
Row {
    id: author
    property string name
    property string avatar
    spacing: 8
    height: 26

    CachedImage {
        objectName: "authorAvatar"
        width: 26
        height: 26
        radius: 4
        url: author.avatar
    }
    Label {
        objectName: "authorName"
        anchors.verticalCenter: parent.verticalCenter
        text: author.name
        textFormat: Text.PlainText
        color: Theme.onColor
        font.bold: true
        font.pixelSize: 14
        layer.enabled: true
        layer.effect: DropShadow {
            radius: 4
            samples: 9
            color: Theme.authorScrim
            horizontalOffset: 0
            verticalOffset: 1
        }
    }
}
