import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// F1: the keys that work everywhere in the app, in a sheet over the window.
Popup {
    id: sheet
    Overlay.modal: Scrim {}
    objectName: "shortcutSheet"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 380, 380)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20
    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: sheet.contentItem.parent; property: "title"; value: qsTr("Klavye Kısayolları") }

    readonly property var keys: [
        ["Tab / Shift+Tab", qsTr("Sonraki / önceki öğe")],
        [qsTr("Enter, Boşluk"), qsTr("Seçili düğmeyi kullan")],
        ["↑ ↓", qsTr("Menüde gezin")],
        [qsTr("Esc, Alt+Sol"), qsTr("Geri dön, açık iletişim kutusunu kapat")],
        ["Ctrl+1 … Ctrl+9", qsTr("Menüdeki sayfayı aç")],
        ["F5", qsTr("Listeyi yeniden getir")],
        ["Ctrl+F", qsTr("Listedeki kayıtlarda ara (plaka, başlık, açıklama)")],
        ["Ctrl+N", qsTr("Yeni kayıt ekle (araç, ilan)")],
        ["Ctrl+Q", qsTr("Uygulamadan çık")],
        ["F1", qsTr("Bu liste")]
    ]

    background: Rectangle { radius: 8; color: Theme.dialogBackground }

    ColumnLayout {
        width: parent.width
        spacing: 12
        Label {
            id: title
            objectName: "shortcutSheetTitle"
            text: qsTr("Klavye Kısayolları")
            font.bold: true
            font.pixelSize: 20
        }
        GridLayout {
            columns: 2
            columnSpacing: 16
            rowSpacing: 8
            Repeater {
                model: sheet.keys.length * 2
                Label {
                    required property int index
                    readonly property var key: sheet.keys[Math.floor(index / 2)]
                    text: key[index % 2]
                    textFormat: Text.PlainText
                    font.bold: index % 2 === 0
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    Layout.fillWidth: index % 2 === 1
                }
            }
        }
    }
}
