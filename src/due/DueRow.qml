import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One due date: what and which on the left, the date below them, the days left in a box drawn
// in the colours of the card it comes from (vehicle or agenda).
ItemDelegate {
    focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
    id: row
    required property string what
    required property string which
    required property string date
    required property string days
    required property bool overdue
    required property bool vehicle
    required property int index

    readonly property color dueColor: overdue ? (vehicle ? Theme.countdownPast : Theme.countdownPast)
                                              : (vehicle ? Theme.countdownSoon : Theme.tenderOrange)
    padding: 12
    background: Rectangle {
        color: row.down ? Theme.cardPressed : Theme.cardBackground
        radius: 8
        border.color: Theme.cardBorder
    }
    Accessible.name: what + " " + which + " " + date

    contentItem: RowLayout {
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "dueWhat"
                Layout.fillWidth: true
                text: row.what
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                color: Theme.textPrimary
            }
            Label {
                objectName: "dueWhich"
                Layout.fillWidth: true
                text: row.which
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Theme.textDim
            }
            Label {
                objectName: "dueDate"
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.textSecondary
            }
        }
        Rectangle {
            objectName: "dueDays"
            Layout.preferredWidth: 84
            Layout.preferredHeight: 56
            radius: 8
            color: row.dueColor
            Label {
                anchors.centerIn: parent
                text: row.days
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 14
            }
        }
    }
}
