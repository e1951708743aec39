import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One ad of the board: picture, title and description; a tap opens its six detail rows. Made
// for the board's list: the row's fields arrive as required properties through the model's roles.
Pane {
    id: card
    required property int index
    required property string ilanId
    required property string image
    required property string baslik
    required property string altBaslik
    required property string aracBilgileri
    required property string yer
    required property string tarihSaat
    required property string ucret
    required property string olusturma
    property bool expanded: false
    property bool iletisimAraniyor: false // the owner lookup is on its way
    signal iletisimRequested()

    padding: 10
    background: CardShadow {}

    // The row as a screen reader sees it: a Pane keeps the role of a pane whatever it is given.
    contentItem: ColumnLayout {
        spacing: 8
        Accessible.role: Accessible.ListItem
        Accessible.name: card.baslik + ", " + card.ucret

        AbstractButton {
            objectName: "adHeader"
            Layout.fillWidth: true
            Accessible.name: card.baslik
            Accessible.description: card.expanded ? qsTr("Ayrıntıları gizle") : qsTr("Ayrıntıları göster")
            onClicked: card.expanded = !card.expanded
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    width: 56; height: 56; radius: 28
                    color: Theme.chip
                    // The category pictures sit inside their circle already: no mask needed.
                    Image {
                        anchors.centerIn: parent
                        width: 44; height: 44
                        sourceSize: Qt.size(88, 88)
                        fillMode: Image.PreserveAspectFit
                        source: card.image
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "adTitle"
                        Layout.fillWidth: true
                        text: card.baslik
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Label {
                        objectName: "adSubtitle"
                        Layout.fillWidth: true
                        text: card.altBaslik
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        // Open, the whole description: the post form takes up to 500 lines.
                        maximumLineCount: card.expanded ? 2147483647 : 2
                        elide: card.expanded ? Text.ElideNone : Text.ElideRight
                        color: Theme.textLabel
                    }
                }
                Label {
                    Accessible.ignored: true // a ligature name; the header says whether it is open
                    text: card.expanded ? "expand_less" : "expand_more"
                    font.family: "Material Icons"
                    font.pixelSize: 24
                    color: Theme.textSecondary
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
                            { caption: qsTr("Arac Bilgileri"), value: card.aracBilgileri, name: "aracBilgileri" },
                            { caption: qsTr("Yer"), value: card.yer, name: "yer" },
                            { caption: qsTr("Tarih/Saat"), value: card.tarihSaat, name: "tarihSaat" },
                            { caption: qsTr("Düşünülen Ücret"), value: card.ucret, name: "ucret" },
                            { caption: qsTr("Oluşturtulma Tarihi"), value: card.olusturma, name: "olusturma" }
                        ]
                        delegate: ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.caption; font.bold: true; textFormat: Text.PlainText }
                            Label {
                                objectName: "detail_" + modelData.name
                                Layout.fillWidth: true
                                text: modelData.value
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                    Label { text: qsTr("İletişim Bilgileri"); font.bold: true }
                    CircleButton {
                        objectName: "contactButton"
                        size: 65
                        iconName: "person"
                        text: qsTr("İletişim")
                        color: Theme.adAccent
                        busy: card.iletisimAraniyor
                        onClicked: card.iletisimRequested()
                    }
                }
            }
        }
    }
}
