import QtQuick
import Kalvena
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// "Hesabı Göster": every step of the last calculation as plain text that can be selected and
// copied.
Popup {
    id: panel
    Overlay.modal: Scrim {}
    objectName: "hesapPaneli"

    property string metin

    modal: true
    dim: true
    anchors.centerIn: Overlay.overlay
    width: parent ? Math.min(parent.width - 24, 520) : 360
    height: parent ? Math.min(column.implicitHeight + 32, parent.height - 48) : 480
    padding: 16

    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: panel.contentItem.parent; property: "title"; value: qsTr("Hesabın Adımları") }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Hesabın Adımları")
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: area.implicitHeight
            TextArea {
                id: area
                objectName: "hesapMetni"
                text: panel.metin
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: 14
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "hesapKopyala"
                text: qsTr("Kopyala")
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: {
                    area.selectAll()
                    area.copy()
                    area.deselect()
                }
            }
            Button {
                objectName: "hesapKapat"
                text: qsTr("Kapat")
                highlighted: true
                font.capitalization: Font.MixedCase
                onClicked: panel.close()
            }
        }
    }
}
