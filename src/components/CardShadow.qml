import QtQuick
import Kalvena

// A card's white face over a drawn shadow, for cards in long lists: Material elevation renders
// every card into a layer of its own, again for each card that scrolls in.
Item {
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -2
        radius: 3
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 2
        color: Theme.cardBackground
    }
}
