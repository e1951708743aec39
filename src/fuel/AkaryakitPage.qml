import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Fuel prices of a province and district over a date range.
Page {
    id: page
    objectName: "akaryakitPage"
    Accessible.name: qsTr("Akaryakıt")
    background: Rectangle { color: Theme.pageBackground }

    AkaryakitPageState { id: fuel }
    // F5 fetches again (the window's shortcut calls this).
    function refresh() { fuel.getir() }
    readonly property color indigo: Theme.fuelPanelIndigo
    readonly property color grey: Theme.idleButton
    readonly property color deepOrange: Theme.fuelPanelOrange

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ControlPanel {
            Layout.fillWidth: true
            PanelButton {
                objectName: "ilButton"
                text: fuel.secim.ilYazisi
                fill: fuel.secim.ilSecildi ? page.indigo : page.grey
                onClicked: fuel.secim._ilSecmeSayfasinaGit()
            }
            PanelButton {
                objectName: "ilceButton"
                text: fuel.secim.ilceYazisi
                fill: fuel.secim.ilceSecildi ? page.indigo : page.grey
                onClicked: fuel.secim._ilceSecmeSayfasinaGit()
            }
            PanelButton {
                objectName: "tarihButton"
                text: qsTr("Tarih Aralığı Sec")
                fill: page.deepOrange
                onClicked: fuel.tarihAraligiSec()
            }
            PanelButton {
                objectName: "getirButton"
                text: fuel.butonYazisi
                fill: page.deepOrange
                onClicked: fuel.getir()
            }
            PanelButton {
                objectName: "disaAktarButton"
                text: qsTr("Dışa Aktar")
                fill: Theme.accentTeal
                visible: fuel.getirildi && fuel.satirlar.count > 0
                enabled: !fuel.disaAktarma.busy
                Accessible.name: qsTr("Fiyatları Excel dosyası olarak dışa aktar")
                onClicked: fuel.disaAktar()
            }
        }

        KeptBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            notice: fuel.kept
            onRetry: fuel.getir()
        }

        // The same prices as a list or as a chart.
        TabBar {
            id: gorunum
            objectName: "gorunumSecimi"
            Layout.fillWidth: true
            visible: fuel.getirildi && fuel.satirlar.count > 0
            TabButton { objectName: "listeSekmesi"; text: qsTr("Liste"); font.capitalization: Font.MixedCase }
            TabButton { objectName: "grafikSekmesi"; text: qsTr("Grafik"); font.capitalization: Font.MixedCase }
        }
        Loader {
            objectName: "grafikYukleyici"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: gorunum.visible && gorunum.currentIndex === 1
            visible: active
            Component.onCompleted: setSource("FiyatGrafigi.qml", { "grafik": fuel.grafik })
        }

        ListView {
            objectName: "fiyatList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: fuel.getirildi && fuel.satirlar.count > 0 && gorunum.currentIndex === 0
            clip: true
            reuseItems: true // rows scrolled out are used again for the rows coming in
            model: fuel.satirlar
            ScrollBar.vertical: ScrollBar {}
            delegate: FiyatSatiri {
                objectName: "fiyatSatiri-" + index
                width: ListView.view.width
            }
        }

        NoRecordsCard {
            objectName: "fiyatYok"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.alignment: Qt.AlignTop
            visible: fuel.getirildi && fuel.satirlar.count === 0
            text: qsTr("Fiyat kaydı bulunamamaktadır. tarih aralığını değiştirip tekrar deneyiniz")
        }

        Item {
            Layout.fillHeight: true
            visible: !fuel.getirildi || fuel.satirlar.count === 0
        }
    }
}
