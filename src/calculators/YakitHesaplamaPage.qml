import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Fuel cost per kilometre.
Page {
    id: page
    objectName: "yakitHesaplamaPage"
    title: qsTr("Yakıt Hesaplama")

    YakitHesaplamaPageState { id: pageState; objectName: "yakitHesaplamaState" }

    header: CalcTitleBar { title: page.title; barColor: Theme.fuelBar }

    component OutlinedField: ColumnLayout {
        id: outlined
        property alias label: caption.text
        property alias fieldName: input.objectName
        property alias placeholder: input.placeholderText
        property alias text: input.text
        signal edited(string text)
        Layout.fillWidth: true
        spacing: 4
        Label {
            id: caption
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: input.activeFocus ? Material.accent : Theme.textLabel
        }
        TextField {
            id: input
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onTextEdited: outlined.edited(text)
            Accessible.name: outlined.label
            leftPadding: 12
            rightPadding: 12
            font.pixelSize: 18
            background: Rectangle {
                implicitHeight: 52
                radius: 4
                color: "transparent"
                border.width: input.activeFocus ? 2 : 1
                border.color: input.activeFocus ? Material.accent : Theme.fieldBorder
            }
        }
    }

    // A readable form on a wide window, centred.
    ColumnLayout {
        width: Math.min(parent.width - 40, 640)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 20
        spacing: 16

        OutlinedField {
            label: qsTr("Yakıta Ödenen")
            fieldName: "odenenField"
            placeholder: "120₺"
            text: pageState.odenen
            onEdited: (text) => pageState.odenen = text
        }
        OutlinedField {
            label: qsTr("Yapılan KM")
            fieldName: "kmField"
            placeholder: "250"
            text: pageState.km
            onEdited: (text) => pageState.km = text
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Button {
                objectName: "hesaplaButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Hesapla")
                font.capitalization: Font.MixedCase
                font.pixelSize: 22
                highlighted: true
                onClicked: pageState._calculate()
            }
            Button {
                objectName: "sifirlaButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Sıfırla")
                font.capitalization: Font.MixedCase
                font.pixelSize: 22
                onClicked: pageState._reset()
            }
        }

        Label {
            objectName: "sonucText"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: pageState.sonuc
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            font.bold: true
        }
    }
}
