import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Left pane of the route cost screen: summary, distances, guide, the button and the results.
Flickable {
    id: pane
    required property HesaplamaPageState pageState
    signal calculate()
    signal showWorking()

    contentHeight: column.implicitHeight + 16
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: pane.width - 16
        spacing: 8

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 4
            rowSpacing: 4
            MaliyetSummaryCard { objectName: "yolKatsayisiCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("Yol Katsayisi"); value: pane.pageState.yolKatsayisiText }
            MaliyetSummaryCard { objectName: "aracKatsayisiCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("Araç Katsayısı"); value: pane.pageState.aracKatsayisiText }
            MaliyetSummaryCard { objectName: "asgariUcretCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("Asgari Ücret"); value: pane.pageState.asgariUcretText }
            MaliyetSummaryCard { objectName: "kdvsizMazotCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("KDVsiz Mozot"); value: pane.pageState.kdvsizMazotText }
            MaliyetSummaryCard { objectName: "toplamGunCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("Toplam Gün"); value: pane.pageState.toplamGunText }
            MaliyetSummaryCard { objectName: "aracSayisiCard"; Layout.fillWidth: true; Layout.preferredWidth: 1; caption: qsTr("Araç Sayisi"); value: pane.pageState.aracSayisiText }
        }

        MaliyetField {
            Layout.fillWidth: true
            caption: qsTr("Asfalt Km")
            hint: "15"
            fieldName: "asfaltField"
            onEdited: (text) => pane.pageState.editAsfalt(text)
        }
        MaliyetField {
            Layout.fillWidth: true
            caption: qsTr("Stabilize Km")
            hint: "15"
            fieldName: "stabilizeField"
            onEdited: (text) => pane.pageState.editStabilize(text)
        }
        MaliyetField {
            Layout.fillWidth: true
            caption: qsTr("Toprak Km")
            hint: "15"
            fieldName: "toprakField"
            onEdited: (text) => pane.pageState.editToprak(text)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Switch {
                objectName: "rehberSwitch"
                Accessible.name: qsTr("Rehber Ekle")
                checked: pane.pageState.rehber
                onToggled: pane.pageState.setRehber(checked)
            }
            Label {
                objectName: "rehberEkleText"
                visible: !pane.pageState.rehber
                Layout.fillWidth: true
                text: qsTr("Rehber Ekle")
                textFormat: Text.PlainText
                font.pixelSize: 15
            }
            MaliyetField {
                visible: pane.pageState.rehber
                Layout.fillWidth: true
                caption: qsTr("R Gün")
                hint: "247"
                fieldName: "rehberGunField"
                text: pane.pageState.rehberGunText
                onEdited: (text) => pane.pageState.editRehberGun(text)
            }
        }
        MaliyetField {
            Layout.fillWidth: true
            caption: qsTr("Araç Sayısı")
            hint: "1"
            fieldName: "aracSayisiField"
            text: pane.pageState.aracSayisiText
            onEdited: (text) => pane.pageState.editAracSayisi(text)
        }
        Button {
            objectName: "hesaplaButton"
            Layout.fillWidth: true
            text: qsTr("Hesapla")
            font.capitalization: Font.MixedCase
            font.pixelSize: 16
            highlighted: true
            onClicked: pane.calculate()
        }

        MaliyetResultCard {
            objectName: "gunlukCard"
            Layout.fillWidth: true
            line: pane.pageState.toplamKmText
            caption: qsTr("Gunluk Maliyet")
            value: pane.pageState.gunlukMaliyetText
        }
        MaliyetResultCard {
            objectName: "guzergahCard"
            Layout.fillWidth: true
            line: pane.pageState.aracLineText
            caption: qsTr("Guzergah maliyet")
            value: pane.pageState.guzergahMaliyetText
        }
        MaliyetResultCard {
            objectName: "yillikCard"
            Layout.fillWidth: true
            line: pane.pageState.gunLineText
            caption: qsTr("Yıllık Maliyet")
            value: pane.pageState.yillikMaliyetText
        }
        Button {
            objectName: "hesabiGosterButton"
            Layout.fillWidth: true
            text: qsTr("Hesabı Göster")
            font.capitalization: Font.MixedCase
            flat: true
            enabled: pane.pageState.hesapMetni.length > 0
            onClicked: pane.showWorking()
        }

        // The guide's pay, while the switch is on.
        ColumnLayout {
            objectName: "rehberCards"
            visible: pane.pageState.rehber
            Layout.fillWidth: true
            spacing: 8
            MaliyetResultCard {
                objectName: "rehberGunlukCard"
                Layout.fillWidth: true
                accent: Theme.calcAccent
                line: qsTr("Rehber")
                caption: qsTr("Gunluk Ücreti")
                value: pane.pageState.rehberGunlukText
            }
            MaliyetResultCard {
                objectName: "rehberToplamCard"
                Layout.fillWidth: true
                accent: Theme.calcAccent
                line: pane.pageState.rehberLineText
                caption: qsTr("Toplam Ücret")
                value: pane.pageState.rehberToplamText
            }
            MaliyetResultCard {
                objectName: "rehberYillikCard"
                Layout.fillWidth: true
                accent: Theme.calcAccent
                line: pane.pageState.rehberGunLineText
                caption: qsTr("Yıllık Ücret")
                value: pane.pageState.rehberYillikText
            }
        }
    }
}
