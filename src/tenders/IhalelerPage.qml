import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Tenders of a province over a date range, each one trackable in the agenda.
Page {
    id: page
    objectName: "ihalelerPage"
    Accessible.name: qsTr("İhaleler")
    background: Rectangle { color: Theme.pageBackground }

    IhalelerPageState { id: tenders }
    // F5 fetches again (the window's shortcut calls this).
    function refresh() { tenders.getir() }
    // Ctrl+F narrows the cards shown to those with the text in their title or description.
    function find() { if (tenders.getirildi && tenders.satirlar.count > 0) findBar.open() }

    RowFilter {
        id: shown
        rows: tenders.satirlar
        roles: ["name", "altBaslik", "aciklama"]
    }
    readonly property color orange: Theme.tenderOrange
    readonly property color grey: Theme.idleButton
    // Two or three columns of cards on a wide window, where there is room.
    readonly property int columns: Window.width >= 1000 ? Math.max(1, Math.min(3, Math.floor(width / 440))) : 1

    Component {
        id: card
        IhaleKarti {
            objectName: "ihaleKarti-" + index
            width: page.columns > 1 ? tenderGrid.cardWidth : tenderList.width - 16
            height: implicitHeight
            onDetayIstendi: tenders.detay(shown.sourceRow(index))
            onTakibeAlindi: tenders.takibeAl(shown.sourceRow(index))
            onImplicitHeightChanged: if (GridView.view) GridView.view.measure()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ControlPanel {
            Layout.fillWidth: true
            PanelButton {
                objectName: "ilButton"
                text: tenders.secim.ilYazisi
                fill: tenders.secim.ilSecildi ? page.orange : page.grey
                onClicked: tenders.secim._ilSecmeSayfasinaGit()
            }
            PanelButton {
                objectName: "hepsiButton"
                text: qsTr("Hepsi")
                fill: page.grey
                onClicked: tenders.hepsi()
            }
            PanelButton {
                objectName: "tarihButton"
                text: qsTr("Tarih Aralığı Sec")
                fill: page.orange
                onClicked: tenders.tarihAraligiSec()
            }
            PanelButton {
                objectName: "getirButton"
                text: tenders.butonYazisi
                fill: page.orange
                onClicked: tenders.getir()
            }
            PanelButton {
                objectName: "disaAktarButton"
                text: qsTr("Dışa Aktar")
                fill: Theme.accentTeal
                visible: tenders.getirildi && tenders.satirlar.count > 0
                enabled: !tenders.disaAktarma.busy
                Accessible.name: qsTr("İhaleleri Excel dosyası olarak dışa aktar")
                onClicked: tenders.disaAktar()
            }
        }

        KeptBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            notice: tenders.kept
            onRetry: tenders.getir()
        }

        FindBar {
            id: findBar
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            filter: shown
            hint: qsTr("Başlık veya açıklamada ara")
        }

        ListView {
            id: tenderList
            objectName: "ihaleList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.columns === 1 && tenders.getirildi && tenders.satirlar.count > 0
            clip: true
            spacing: 8
            topMargin: 4
            bottomMargin: 8
            leftMargin: 8 // the cards keep clear of the sides
            rightMargin: 8
            reuseItems: true // cards scrolled out are used again for the cards coming in
            model: page.columns === 1 ? shown : null
            ScrollBar.vertical: ScrollBar {}
            delegate: card
        }

        CardGrid {
            id: tenderGrid
            objectName: "ihaleGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.columns > 1 && tenders.getirildi && tenders.satirlar.count > 0
            model: page.columns > 1 ? shown : null
            columns: page.columns
            gap: 8
            bottomMargin: 8
            delegate: card
        }

        NoRecordsCard {
            objectName: "ihaleYok"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.alignment: Qt.AlignTop
            visible: tenders.getirildi && tenders.satirlar.count === 0
            text: qsTr("İhale kaydı bulunamamaktadır. tarih aralığını değiştirip tekrar deneyiniz")
        }

        Item {
            Layout.fillHeight: true
            visible: !tenders.getirildi || tenders.satirlar.count === 0
        }
    }
}
