import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The user's agenda: fetched whenever the page is built.
Page {
    id: page
    objectName: "ajandamListPage"
    Accessible.name: qsTr("Ajandam")
    background: Rectangle { color: Theme.pageBackground }

    AjandamListPageState { id: agenda }
    // F5 fetches again (the window's shortcut calls this).
    function refresh() { agenda.fetchAjandamList() }
    Component.onCompleted: agenda.fetchAjandamList()
    // Ctrl+F narrows the cards shown to those with the text in their title or description.
    function find() { if (agenda.kartlar.count > 0) findBar.open() }

    RowFilter {
        id: shown
        rows: agenda.kartlar
        roles: ["baslik", "aciklama"]
    }

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: agenda.kept
        onRetry: agenda.fetchAjandamList()
    }

    FindBar {
        id: findBar
        anchors.top: keptBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        filter: shown
        hint: qsTr("Başlık veya açıklamada ara")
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
        Material.background: Theme.cardBackground
        ColumnLayout {
            width: parent.width
            Label {
                objectName: "ajandaHataText"
                Layout.fillWidth: true
                text: agenda.hata
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.accentRed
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
        anchors.topMargin: 8 + keptBanner.height + findBar.height
        visible: (!agenda.yukleniyor || agenda.kept.shown) && agenda.kartlar.count > 0
        clip: true
        spacing: 8
        reuseItems: true // cards scrolled out are used again for the cards coming in
        model: shown
        ScrollBar.vertical: ScrollBar {}
        delegate: AjandamListTileCard {
            objectName: "ajandaKarti-" + index
            width: ListView.view.width
            height: implicitHeight
            onAciklamaIstendi: {
                const row = shown.sourceRow(index)
                agenda.girdiAcildi(row)
                description.description = agenda.aciklama(row)
                description.open()
            }
            onSilIstendi: agenda.sil(shown.sourceRow(index))
        }
    }

    CustomDialogBox {
        id: description
        parent: Overlay.overlay
        title: qsTr("Acıklama")
        buttonText: qsTr("Çıkış")
    }
}
