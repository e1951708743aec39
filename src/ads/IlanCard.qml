import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One ad of the board: picture, title and description; a tap opens its six detail rows.
Pane {
    id: card
    property var ilan: ({})
    property bool expanded: false
    property bool iletisimAraniyor: false // the owner lookup is on its way
    signal iletisimRequested()

    Material.elevation: 2
    Material.background: "white"
    padding: 10

    contentItem: ColumnLayout {
        spacing: 8

        AbstractButton {
            objectName: "adHeader"
            Layout.fillWidth: true
            onClicked: card.expanded = !card.expanded
            contentItem: RowLayout {
            spacing: 12
            Rectangle {
                width: 56; height: 56; radius: 28
                color: "#EEEEEE"
                CircleImage {
                    anchors.centerIn: parent
                    radius: 26
                    source: card.ilan.image || ""
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "adTitle"
                    Layout.fillWidth: true
                    text: card.ilan.baslik || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 16
                    font.bold: true
                }
                Label {
                    objectName: "adSubtitle"
                    Layout.fillWidth: true
                    text: card.ilan.altBaslik || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    // Open, the whole description: the post form takes up to 500 lines.
                    maximumLineCount: card.expanded ? 2147483647 : 2
                    elide: card.expanded ? Text.ElideNone : Text.ElideRight
                    color: "#616161"
                }
            }
            Label {
                text: card.expanded ? "expand_less" : "expand_more"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: "#757575"
            }
            }
        }

        // Made when the card opens: a list of closed cards scrolls without them.
        Loader {
            objectName: "adDetails"
            Layout.fillWidth: true
            active: card.expanded
            visible: active
            sourceComponent: Component {
                ColumnLayout {
                    spacing: 6
                    Repeater {
                        model: [
                            { caption: "Arac Bilgileri", value: card.ilan.aracBilgileri, name: "aracBilgileri" },
                            { caption: "Yer", value: card.ilan.yer, name: "yer" },
                            { caption: "Tarih/Saat", value: card.ilan.tarihSaat, name: "tarihSaat" },
                            { caption: "Düşünülen Ücret", value: card.ilan.ucret, name: "ucret" },
                            { caption: "Oluşturtulma Tarihi", value: card.ilan.olusturma, name: "olusturma" }
                        ]
                        delegate: ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.caption; font.bold: true; textFormat: Text.PlainText }
                            Label {
                                objectName: "detail_" + modelData.name
                                Layout.fillWidth: true
                                text: modelData.value || ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    Label { text: "İletişim Bilgileri"; font.bold: true }
                    CircleButton {
                        objectName: "contactButton"
                        size: 65
                        iconName: "person"
                        text: "İletişim"
                        color: "#3F51B5"
                        busy: card.iletisimAraniyor
                        onClicked: card.iletisimRequested()
                    }
                }
            }
        }
    }
}
