import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The news section as a small application inside the shell's page area: light theme, English
// (United States) locale and a navigation stack of its own, so that the back action closes the
// category and post screens here first.
Page {
    id: page
    objectName: "haberAnaPage"
    title: qsTr("Haber/Duyuru")
    locale: Qt.locale("en_US")
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Material.Blue
    Material.accent: Material.Blue
    background: Rectangle { color: Theme.feedBackground }

    function openNewsScreen(screen, properties) {
        newsStack.push(Navigator.screenUrl(screen), properties)
    }

    // The shell asks before it takes the back action itself.
    function handleBack() {
        if (newsStack.depth > 1) {
            newsStack.pop()
            return true
        }
        return false
    }

    StackView {
        id: newsStack
        objectName: "newsStack"
        anchors.fill: parent
        clip: true
        initialItem: HaberDuyuru {}
    }
}
