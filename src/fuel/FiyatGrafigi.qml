import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtCharts
import Kalvena

// The "Grafik" view of the fuel screen: one line per priced item, each price a step over the days
// it holds. Loaded only when the view is opened, so Qt Charts costs nothing before.
ColumnLayout {
    id: view
    objectName: "fiyatGrafigi"
    required property FiyatGrafigiState grafik
    readonly property var renkler: Theme.chartLines
    spacing: 4
    // The first line drawn: the marker is placed through its axes.
    property var ilkCizgi: null

    function renk(i) { return renkler[i % renkler.length] }

    // Lines are made anew from the state: one series a gap-free piece, coloured by item.
    function ciz() {
        view.ilkCizgi = null
        chart.removeAllSeries()
        const seriler = view.grafik.seriler
        for (let i = 0; i < seriler.length; ++i) {
            const parcalar = seriler[i].parcalar
            for (let p = 0; p < parcalar.length; ++p) {
                const line = chart.createSeries(ChartView.SeriesTypeLine, seriler[i].adi + " " + p, xAxis, yAxis)
                line.color = view.renk(i)
                line.width = 2
                if (!view.ilkCizgi)
                    view.ilkCizgi = line
                const points = parcalar[p]
                for (let k = 0; k < points.length; ++k)
                    line.append(points[k].x, points[k].y)
                const seri = i
                line.hovered.connect((point, state) => {
                    if (state)
                        view.grafik.uzerinde(seri, point.x)
                })
            }
        }
    }

    Connections {
        target: view.grafik
        function onChanged() { view.ciz() }
    }
    Component.onCompleted: ciz()

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Switch {
            objectName: "kdvliSwitch"
            text: qsTr("KDV dahil")
            checked: view.grafik.kdvli
            onToggled: view.grafik.kdvli = checked
        }
        Item { Layout.fillWidth: true }
        ComboBox {
            objectName: "grafikIlce"
            visible: view.grafik.ilceler.length > 1
            implicitContentWidthPolicy: ComboBox.WidestText
            Layout.minimumWidth: 170
            Layout.maximumWidth: view.width * 0.5
            model: view.grafik.ilceler
            currentIndex: view.grafik.ilceler.indexOf(view.grafik.ilce)
            onActivated: (index) => view.grafik.ilce = view.grafik.ilceler[index]
        }
    }

    Flow {
        objectName: "grafikLejant"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 12
        Repeater {
            model: view.grafik.adlar
            delegate: Row {
                required property int index
                required property string modelData
                spacing: 4
                Rectangle { width: 12; height: 12; radius: 6; y: 3; color: view.renk(index) }
                Label { text: modelData; textFormat: Text.PlainText; font.pixelSize: 13 }
            }
        }
    }

    Item {
        id: chartArea
        objectName: "grafikAlani"
        Layout.fillWidth: true
        Layout.preferredHeight: 320
        Layout.fillHeight: !view.grafik.enUcuzVar
        activeFocusOnTab: true
        Keys.onRightPressed: view.grafik.sonrakiNokta()
        Keys.onLeftPressed: view.grafik.oncekiNokta()
        Keys.onDownPressed: view.grafik.sonrakiSeri()
        Keys.onUpPressed: view.grafik.oncekiSeri()

        // The dark theme draws the chart on the card's surface with light labels; light keeps
        // the chart's own theme.
        Binding { target: chart; property: "backgroundColor"; value: Theme.cardBackground; when: Theme.dark }
        Binding { target: xAxis; property: "labelsColor"; value: Theme.textSecondary; when: Theme.dark }
        Binding { target: yAxis; property: "labelsColor"; value: Theme.textSecondary; when: Theme.dark }
        Binding { target: xAxis; property: "gridLineColor"; value: Theme.divider; when: Theme.dark }
        Binding { target: yAxis; property: "gridLineColor"; value: Theme.divider; when: Theme.dark }

        ChartView {
            id: chart
            objectName: "fiyatChart"
            anchors.fill: parent
            antialiasing: true
            legend.visible: false
            margins { left: 4; right: 8; top: 4; bottom: 4 }
            visible: !view.grafik.bos

            DateTimeAxis {
                id: xAxis
                format: "dd.MM"
                tickCount: 5
                min: view.grafik.xMin
                max: view.grafik.xMax
                labelsFont.pixelSize: 11
            }
            ValueAxis {
                id: yAxis
                min: view.grafik.yMin
                max: view.grafik.yMax
                tickCount: view.grafik.yTickCount
                labelFormat: view.grafik.yLabelFormat
                labelsFont.pixelSize: 11
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: (mouse) => { chartArea.forceActiveFocus(); mouse.accepted = false }
            }

            // The price in focus.
            Rectangle {
                objectName: "grafikOdak"
                // plotArea is read so that the marker follows a resize.
                readonly property point at: view.grafik.odakSeri >= 0 && view.ilkCizgi && chart.plotArea.width > 0
                    ? chart.mapToPosition(Qt.point(view.grafik.odakX, view.grafik.odakY), view.ilkCizgi)
                    : Qt.point(0, 0)
                visible: view.grafik.odakSeri >= 0
                x: at.x - width / 2
                y: at.y - height / 2
                width: 12
                height: 12
                radius: 6
                color: Theme.chartDot
                border.width: 3
                border.color: view.renk(Math.max(0, view.grafik.odakSeri))
            }
        }

        Label {
            anchors.centerIn: parent
            visible: view.grafik.bos
            text: qsTr("Grafikte gösterilecek fiyat yok")
            textFormat: Text.PlainText
            color: Theme.textSecondary
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: Material.accentColor
            border.width: chartArea.activeFocus ? 2 : 0
        }
    }

    Label {
        objectName: "grafikOdakMetni"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        text: view.grafik.odakMetni !== "" ? view.grafik.odakMetni : qsTr("Fiyatı görmek için çizginin üzerine gelin ya da ok tuşlarını kullanın")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: view.grafik.odakMetni !== "" ? 15 : 13
        font.weight: view.grafik.odakMetni !== "" ? Font.Medium : Font.Normal
        color: view.grafik.odakMetni !== "" ? Theme.textStrong : Theme.textSecondary
    }

    EnUcuzListesi {
        objectName: "enUcuz"
        visible: view.grafik.enUcuzVar
        Layout.fillWidth: true
        Layout.fillHeight: true
        grafik: view.grafik
    }
}
