import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena
import "newsroutes.js" as NewsRoutes

// A heading with the "Hepsi" chip that opens all posts of its category.
Item {
    id: heading
    property string title
    property int categoryId: 0
    implicitHeight: 56

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: chip.left
        anchors.verticalCenter: parent.verticalCenter
        text: heading.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 22
        color: Theme.textHeading
    }

    Rectangle {
        id: chip
        objectName: heading.objectName + "All"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: chipText.implicitWidth + 24
        height: 28
        radius: 14
        color: Theme.headingBand

        Label {
            id: chipText
            anchors.centerIn: parent
            text: qsTr("Hepsi")
            font.pixelSize: 13
            color: Theme.headingBandText
        }
        CardButton {
            text: chipText.text
            Accessible.name: qsTr("%1: hepsi").arg(heading.title)
            radius: 14
            onClicked: NewsRoutes.open(heading, Navigator, "SingleCategory",
                                       { category: { name: heading.title, id: heading.categoryId } })
        }
    }
}
