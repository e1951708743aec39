import QtQuick
import QtQuick.Controls
import Kalvena

// About: logo, name and the contact cards, centred on light grey.
Page {
    id: page
    objectName: "about"
    Accessible.name: qsTr("Hakkında")
    background: Rectangle { color: Theme.boardBackground }

    AboutState { id: about }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: Math.max(height, content.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroller.width
            y: Math.max(0, (scroller.height - height) / 2)
            topPadding: 16
            bottomPadding: 16

            Image {
                objectName: "aboutLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 145.75
                height: 146
                fillMode: Image.Stretch
                source: "qrc:/assets/splashlogo.png"
            }

            Text {
                objectName: "productName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Kalvena"
                color: Theme.textStrong
                font.bold: true
                font.pixelSize: 30
                font.letterSpacing: 2.5
                font.family: "Source Sans Pro" // the default sans font stands in where it is missing
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 20
                Rectangle {
                    objectName: "rule"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: Theme.rule
                }
            }

            Repeater {
                model: about.infoCards
                InfoCard {
                    objectName: "infoCard" + index
                    width: content.width
                    text: modelData.text
                    iconName: modelData.icon
                    onTapped: about.tapCard(index)
                }
            }

            LanguageChoice {
                anchors.horizontalCenter: parent.horizontalCenter
                width: content.width - 50
            }

            ThemeChoice {
                anchors.horizontalCenter: parent.horizontalCenter
                width: content.width - 50
            }
        }
    }
}
