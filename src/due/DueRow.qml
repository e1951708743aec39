import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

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

    readonly property color dueColor: overdue ? (vehicle ? "#F44336" : Material.color(Material.Red))
                                              : (vehicle ? "#FF9800" : "#FFAB40")
    padding: 12
    background: Rectangle {
        color: row.down ? "#F5F5F5" : "white"
        radius: 8
        border.color: "#E0E0E0"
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
                color: "#212121"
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
                color: "#424242"
            }
            Label {
                objectName: "dueDate"
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#757575"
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
                color: "white"
                font.bold: true
                font.pixelSize: 14
            }
        }
    }
}
