import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// "En ucuz": the districts of the answer for one item, cheapest first, on the last day of the range.
ColumnLayout {
    id: list
    required property FiyatGrafigiState grafik
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 8
        Label {
            id: heading
            Layout.fillWidth: true
            text: qsTr("En ucuz (%1)").arg(list.grafik.enUcuzGunu)
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        ComboBox {
            objectName: "enUcuzAdi"
            // Wide enough for the longest item's name, where the heading leaves room for it.
            implicitContentWidthPolicy: ComboBox.WidestText
            Layout.maximumWidth: Math.max(160, list.width - heading.implicitWidth - 36)
            model: list.grafik.adlar
            currentIndex: list.grafik.adlar.indexOf(list.grafik.enUcuzAdi)
            onActivated: (index) => list.grafik.enUcuzAdi = list.grafik.adlar[index]
        }
    }

    ListView {
        objectName: "enUcuzSirasi"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120
        clip: true
        model: list.grafik.enUcuzSirasi
        ScrollBar.vertical: ScrollBar {}
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: "enUcuzSatiri-" + index
            width: ListView.view.width
            height: 36
            contentItem: RowLayout {
                Label { text: modelData.sira + "."; textFormat: Text.PlainText; Layout.preferredWidth: 28; color: Theme.textSecondary }
                Label { text: modelData.ilce; textFormat: Text.PlainText; Layout.fillWidth: true; elide: Text.ElideRight }
                Label { text: modelData.fiyat; textFormat: Text.PlainText; font.weight: Font.Medium }
            }
        }
    }
}
