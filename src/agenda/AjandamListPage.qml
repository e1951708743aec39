import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The user's agenda: fetched whenever the page is built.
Page {
    id: page
    objectName: "ajandamListPage"
    background: Rectangle { color: "white" }

    AjandamListPageState { id: agenda }
    // F5 fetches again (the window's shortcut calls this).
    function refresh() { agenda.fetchAjandamList() }
    Component.onCompleted: agenda.fetchAjandamList()

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: agenda.kept
        onRetry: agenda.fetchAjandamList()
    }

    BusyIndicator {
        objectName: "ajandaYukleniyor"
        anchors.centerIn: parent
        running: agenda.yukleniyor && !agenda.kept.shown
        visible: running
    }

    Pane {
        objectName: "ajandaHata"
        visible: !agenda.yukleniyor && agenda.hata !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        Material.elevation: 2
        Material.background: "white"
        ColumnLayout {
            width: parent.width
            Label {
                objectName: "ajandaHataText"
                Layout.fillWidth: true
                text: agenda.hata
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Material.color(Material.Red)
                font.pixelSize: 16
            }
            Button {
                objectName: "yenidenDene"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Yeniden Dene")
                font.capitalization: Font.MixedCase
                onClicked: agenda.fetchAjandamList()
            }
        }
    }

    NoRecordsCard {
        objectName: "ajandaYok"
        visible: !agenda.yukleniyor && agenda.bos
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        text: qsTr("Ajanda Kaydı Bulunmamaktadır")
    }

    ListView {
        objectName: "ajandaList"
        anchors.fill: parent
        anchors.margins: 8
        anchors.topMargin: 8 + keptBanner.height
        visible: (!agenda.yukleniyor || agenda.kept.shown) && agenda.kartlar.count > 0
        clip: true
        spacing: 8
        reuseItems: true // cards scrolled out are used again for the cards coming in
        model: agenda.kartlar
        ScrollBar.vertical: ScrollBar {}
        delegate: AjandamListTileCard {
            objectName: "ajandaKarti-" + index
            width: ListView.view.width
            height: implicitHeight
            onAciklamaIstendi: {
                agenda.girdiAcildi(index)
                description.description = agenda.aciklama(index)
                description.open()
            }
            onSilIstendi: agenda.sil(index)
        }
    }

    CustomDialogBox {
        id: description
        parent: Overlay.overlay
        title: qsTr("Acıklama")
        buttonText: qsTr("Çıkış")
    }
}
