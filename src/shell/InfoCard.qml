import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// A white contact card with a teal icon and text; the whole card reacts to a tap.
Item {
    id: card
    property string text
    property string iconName
    signal tapped()

    implicitHeight: pane.height + 20

    // A soft edge below the card in place of an elevation effect, which not every scene graph
    // backend renders.
    Rectangle {
        x: pane.x
        y: pane.y + 2
        width: pane.width
        height: pane.height
        radius: 4
        color: Theme.shadowSoft
    }

    Pane {
        id: pane
        x: 25
        y: 10
        width: card.width - 50
        height: 56
        padding: 0
        background: Rectangle { radius: 4; color: Theme.cardBackground }

        ItemDelegate {
            focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
            objectName: "infoCardButton"
            Accessible.name: card.text
            anchors.fill: parent
            leftPadding: 16
            rightPadding: 16
            onClicked: card.tapped()

            contentItem: RowLayout {
                spacing: 24
                Label {
                    Accessible.ignored: true // an icon ligature
                    text: card.iconName
                    font.family: "Material Icons"
                    font.pixelSize: 24
                    color: Theme.accentTeal
                }
                Label {
                    objectName: "infoCardText"
                    Layout.fillWidth: true
                    text: card.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.accentTeal
                    font.pixelSize: 20
                    font.family: "Source Sans Pro"
                }
            }
        }
    }
}
