import QtQuick
import QtQuick.Controls

// A text that acts as a link, for the mouse, the keyboard (Tab to it, Enter or Space) and screen
// readers alike, which find it as a link named `spokenName`.
Label {
    id: link
    property string spokenName: text.trim()
    signal activated()

    textFormat: Text.PlainText
    activeFocusOnTab: true
    font.underline: activeFocus
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()
    // A label reports itself as static text whatever it is told: the link a screen reader finds
    // is the area over it.
    Accessible.ignored: true
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activated()
        Accessible.role: Accessible.Link
        Accessible.name: link.spokenName
        Accessible.onPressAction: link.activated()
    }
}
