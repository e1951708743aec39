import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One price row: name and start date; tapping it shows the prices and the end date.
Column {
    id: row
    property var satir: ({})
    property bool expanded: false

    ItemDelegate {
        objectName: "fiyatBaslik"
        width: row.width
        height: 64
        onClicked: row.expanded = !row.expanded
        contentItem: Item {
            Column {
                anchors.left: parent.left
                anchors.right: arrow.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Label {
                    width: parent.width
                    text: row.satir.adi
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
                Label {
                    width: parent.width
                    text: row.satir.altBaslik
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#8A000000"
                    font.pixelSize: 14
                }
            }
            Label {
                id: arrow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.expanded ? "expand_less" : "expand_more"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: "#8A000000"
            }
        }
    }

    Column {
        objectName: "fiyatAyrinti"
        visible: row.expanded
        width: row.width
        leftPadding: 16
        bottomPadding: 12
        spacing: 8
        Repeater {
            model: [
                { label: "KDVsiz", value: row.satir.kdvsiz, name: "kdvsiz" },
                { label: "KDVli", value: row.satir.kdvli, name: "kdvli" },
                { label: "Bitiş Tarihi", value: row.satir.bit, name: "bit" }
            ]
            Column {
                required property var modelData
                spacing: 2
                Label {
                    text: modelData.label
                    font.bold: true
                    font.pixelSize: 14
                }
                Label {
                    objectName: "deger-" + modelData.name
                    text: modelData.value
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                }
            }
        }
    }
}
