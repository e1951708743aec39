import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The vehicle form of both dialogs, top to bottom. Every input writes into the dialog's record
// at once; the fields show what the record holds.
ColumnLayout {
    id: formView
    property CarDialogState form
    spacing: 12

    component Picker: ComboBox {
        property string shown
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        currentIndex: -1
        displayText: shown
        font.capitalization: Font.MixedCase
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Picker {
            objectName: "markaPicker"
            Accessible.name: qsTr("Marka")
            model: formView.form ? formView.form.markaEntries : []
            shown: formView.form ? formView.form.markaShown : ""
            onActivated: (index) => formView.form.chooseMarka(index)
        }
        CarTextField {
            objectName: "modelField"
            label: qsTr("Model")
            hint: "Transit"
            text: formView.form ? formView.form.model : ""
            error: formView.form ? formView.form.modelError : ""
            onEdited: (text) => formView.form.model = text
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Picker {
            objectName: "yakitPicker"
            Accessible.name: qsTr("Yakıt")
            model: formView.form ? formView.form.yakitEntries : []
            shown: formView.form ? formView.form.yakitShown : ""
            onActivated: (index) => formView.form.chooseYakit(index)
        }
        Picker {
            objectName: "yiliPicker"
            Accessible.name: qsTr("Yılı")
            model: formView.form ? formView.form.yilEntries : []
            shown: formView.form ? formView.form.yiliShown : ""
            onActivated: (index) => formView.form.chooseYili(index)
        }
        CarTextField {
            objectName: "plakaField"
            label: qsTr("Plaka")
            hint: "55c222"
            text: formView.form ? formView.form.plaka : ""
            error: formView.form ? formView.form.plakaError : ""
            onEdited: (text) => formView.form.plaka = text
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 12
        DateTile {
            objectName: "muayeneTile"
            spokenName: qsTr("Muayene Tarihi")
            caption: formView.form ? formView.form.muayeneCaption : ""
            onPicked: formView.form._pickTime(qsTr("Muayene Tarihi"), "M")
        }
        DateTile {
            objectName: "sigortaTile"
            spokenName: qsTr("Sigorta Bitiş Tarihi")
            caption: formView.form ? formView.form.sigortaCaption : ""
            onPicked: formView.form._pickTime(qsTr("Sigorta Bitiş Tarihi"), "S")
        }
        DateTile {
            objectName: "egsozTile"
            spokenName: qsTr("Egsoz Tarihi")
            caption: formView.form ? formView.form.egsozCaption : ""
            onPicked: formView.form._pickTime(qsTr("Egsoz Tarihi"), "E")
        }
        DateTile {
            objectName: "kaskoTile"
            spokenName: qsTr("Kasko Bitiş Tarihi")
            caption: formView.form ? formView.form.kaskoCaption : ""
            onPicked: formView.form._pickTime(qsTr("Kasko Bitiş Tarihi"), "K")
        }
        DateTile {
            objectName: "bakimTile"
            spokenName: qsTr("Arac Bakım Tarihi")
            caption: formView.form ? formView.form.bakimCaption : ""
            onPicked: formView.form._pickTime(qsTr("Arac Bakım Tarihi"), "Y")
        }
        CarTextField {
            objectName: "bakimkField"
            label: qsTr("Bakım Yapılan Km")
            hint: "15200"
            numeric: true
            text: formView.form ? formView.form.bakimk : ""
            onEdited: (text) => formView.form.bakimk = text
        }
        CarTextField {
            objectName: "odenenyField"
            label: qsTr("Deponu Kaça Doldurdun ₺")
            hint: "150"
            numeric: true
            text: formView.form ? formView.form.odeneny : ""
            onEdited: (text) => formView.form.odeneny = text
        }
        CarTextField {
            objectName: "gidenkField"
            label: qsTr("Depo ile Kac Km Gittin")
            hint: "185"
            numeric: true
            text: formView.form ? formView.form.gidenk : ""
            onEdited: (text) => formView.form.gidenk = text
        }
    }

    ColumnLayout {
        objectName: "aciklamaField"
        Layout.fillWidth: true
        spacing: 2
        Label {
            text: qsTr("Açıklama")
            font.pixelSize: 12
            color: aciklamaError.text ? Theme.error : Theme.textLabel
        }
        TextArea {
            id: aciklama
            objectName: "aciklamaInput"
            Layout.fillWidth: true
            // At least six lines shown, at most five hundred.
            Layout.minimumHeight: 6 * fontMetrics.height + topPadding + bottomPadding
            Layout.maximumHeight: 500 * fontMetrics.height + topPadding + bottomPadding
            placeholderText: qsTr("Bakımda Su işlemler yapıldı. vs")
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            text: formView.form ? formView.form.aciklama : ""
            onTextChanged: if (formView.form && activeFocus) formView.form.aciklama = text
            FontMetrics { id: fontMetrics; font: aciklama.font }
            // Tab moves on to the next control, as from the other fields.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Accessible.name: qsTr("Açıklama")
        }
        Label {
            id: aciklamaError
            objectName: "fieldError"
            visible: text !== ""
            text: formView.form ? formView.form.aciklamaError : ""
            textFormat: Text.PlainText
            color: Theme.error
            font.pixelSize: 12
        }
    }
}
