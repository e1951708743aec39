import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// One price row: name and start date; tapping it shows the prices and the end date.
Column {
    id: row
    required property int index
    required property string adi
    required property string altBaslik
    required property string kdvsiz
    required property string kdvli
    required property string bit
    property bool expanded: false
    // A Column learns its height only when it is laid out, after the list has placed it: a
    // height of 0 then makes the list create every row at once. The height is known up front.
    height: baslik.height + (ayrinti.active ? ayrinti.height : 0)
    ListView.onReused: expanded = false // now showing another price

    // A bold label with its value under it.
    component Deger: Column {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        spacing: 2
        Label {
            id: labelText
            font.bold: true
            font.pixelSize: 14
        }
        Label {
            id: valueText
            textFormat: Text.PlainText
            font.pixelSize: 14
        }
    }

    ItemDelegate {
        focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
        id: baslik
        objectName: "fiyatBaslik"
        width: row.width
        Accessible.name: row.adi + ", " + row.altBaslik
        Accessible.description: row.expanded ? qsTr("Ayrıntıları gizle") : qsTr("Ayrıntıları göster")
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
                    text: row.adi
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
                Label {
                    width: parent.width
                    text: row.altBaslik
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textIcon
                    font.pixelSize: 14
                }
            }
            Label {
                id: arrow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true // an icon ligature
                text: row.expanded ? "expand_less" : "expand_more"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: Theme.textIcon
            }
        }
    }

    // Made when the row opens: a list of closed rows scrolls without them.
    Loader {
        id: ayrinti
        objectName: "fiyatAyrinti"
        active: row.expanded
        visible: active
        width: row.width
        sourceComponent: Component {
            Column {
                leftPadding: 16
                bottomPadding: 12
                spacing: 8
                Deger { label: qsTr("KDVsiz"); value: row.kdvsiz; valueName: "deger-kdvsiz" }
                Deger { label: qsTr("KDVli"); value: row.kdvli; valueName: "deger-kdvli" }
                Deger { label: qsTr("Bitiş Tarihi"); value: row.bit; valueName: "deger-bit" }
            }
        }
    }
}
