import QtQuick
import QtQuick.Controls
import Kalvena

// The sign-up screen's header band: background, two lamps and a clock that drop in, the title.
Item {
    clip: true

    Image {
        anchors.fill: parent
        source: "qrc:/assets/arkaplan.png"
        fillMode: Image.Stretch
    }
    FadeAnimation {
        delay: 1
        x: 30; width: 80; height: 160
        Image { source: "qrc:/assets/lightLong.png"; width: 80; height: 160; fillMode: Image.PreserveAspectFit }
    }
    FadeAnimation {
        delay: 1.3
        x: 130; width: 80; height: 120
        Image { source: "qrc:/assets/lightShort.png"; width: 80; height: 120; fillMode: Image.PreserveAspectFit }
    }
    FadeAnimation {
        delay: 1.5
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 40; width: 80; height: 120
        Image { source: "qrc:/assets/clock.png"; width: 80; height: 120; fillMode: Image.PreserveAspectFit }
    }
    FadeAnimation {
        delay: 1.6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 70
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Üyelik")
            color: Theme.onColor
            font.pixelSize: 40
            font.bold: true
            textFormat: Text.PlainText
        }
    }
}
