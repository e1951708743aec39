import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// One tender: its name and date; tapping it shows the description, the institution, the link
// to its page and "Takibe Al".
BeveledCard {
    id: card
    required property int index
    required property string name
    required property string altBaslik
    required property string aciklama
    required property string bag
    required property bool takipBekliyor // its "Takibe Al" request is on its way
    property bool expanded: false
    ListView.onReused: expanded = false // now showing another tender
    signal detayIstendi()
    signal takibeAlindi()

    color: Theme.tenderOrange // orange accent
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: card.width

        ItemDelegate {
            focusPolicy: Qt.StrongFocus // reached with Tab, used with Enter or Space
            objectName: "ihaleBaslik"
            width: card.width
            Accessible.name: card.name + ", " + card.altBaslik
            Accessible.description: card.expanded ? qsTr("Ayrıntıları gizle") : qsTr("Ayrıntıları göster")
            height: Math.max(64, titles.implicitHeight + 20)
            onClicked: card.expanded = !card.expanded
            contentItem: Item {
                Column {
                    id: titles
                    anchors.left: parent.left
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Label {
                        width: parent.width
                        text: card.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.onColor
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    Label {
                        width: parent.width
                        text: card.altBaslik
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.onColorMuted
                        font.pixelSize: 14
                    }
                }
                Label {
                    id: arrow
                    Accessible.ignored: true // a ligature name; the row says whether it is open
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.expanded ? "expand_less" : "expand_more"
                    font.family: "Material Icons"
                    font.pixelSize: 24
                    color: Theme.onColor
                }
            }
        }

        // Made when the card opens: a list of closed cards scrolls without them.
        Loader {
            objectName: "ihaleAyrinti"
            active: card.expanded
            visible: active
            width: card.width
            sourceComponent: Component {
                Column {
                    width: card.width
                    leftPadding: 16
                    rightPadding: 8
                    bottomPadding: 4
                    spacing: 4
                    Label { text: qsTr("Açıklama"); font.bold: true; font.pixelSize: 14 }
                    Label {
                        objectName: "ihaleAciklama"
                        width: parent.width - 24
                        text: card.aciklama
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                    }
                    Label { text: qsTr("Kurum"); font.bold: true; font.pixelSize: 14; topPadding: 4 }
                    Label {
                        objectName: "ihaleKurum"
                        width: parent.width - 24
                        text: card.bag
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                    }
                    Item {
                        width: parent.width - 24
                        height: takip.implicitHeight
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Label { text: qsTr("Detaylı İncele"); color: Theme.textOnBright; font.pixelSize: 14 }
                            TextLink {
                                objectName: "ihaleDetay"
                                text: qsTr(" Detay")
                                spokenName: qsTr("İhale ayrıntıları")
                                color: Theme.textAccentLink
                                font.pixelSize: 14
                                onActivated: card.detayIstendi()
                            }
                        }
                        Button {
                            id: takip
                            objectName: "takibeAl"
                            anchors.right: parent.right
                            flat: true
                            text: qsTr("Takibe Al")
                            enabled: !card.takipBekliyor
                            font.capitalization: Font.MixedCase
                            onClicked: card.takibeAlindi()
                        }
                    }
                }
            }
        }
    }
}
