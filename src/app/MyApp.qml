import QtQuick
import Kalvena

// Splash screen: the logo on black for one second, then the login screen or the main shell.
Rectangle {
    objectName: "splash"
    color: Theme.splashBackground

    MyAppState { id: splashState }

    Image {
        anchors.centerIn: parent
        width: 291.5
        height: 292
        fillMode: Image.Stretch
        source: "qrc:/assets/splashlogo.png"
    }

    Component.onCompleted: splashState.startTimer()
}
