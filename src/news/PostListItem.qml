import QtQuick
import QtQuick.Controls
import Kalvena

// A post row: the picture on the left, the title, date and category on the right.
Item {
    id: row
    property string title
    property string date
    property string imageUrl
    property string categoryName
    signal opened()
    implicitHeight: 85

    CachedImage {
        id: picture
        objectName: "rowImage"
        width: 100
        height: 85
        radius: 8
        url: row.imageUrl
    }
    Label {
        objectName: "rowTitle"
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.top: parent.top
        text: row.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: 15
        lineHeight: 1.05
        color: Theme.textHeading
    }
    Label {
        id: date
        objectName: "rowDate"
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.bottom: picture.bottom
        text: row.date
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.textSecondary
    }
    Label {
        objectName: "rowCategory"
        anchors.left: date.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.bottom: picture.bottom
        text: row.categoryName
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.textSecondary
    }
    CardButton {
        objectName: "postRowArea"
        text: row.title
        radius: 8
        onClicked: row.opened()
    }
}
