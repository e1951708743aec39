import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Reminder settings, opened from the due board above the shell.
Page {
    id: page
    objectName: "hatirlatmaAyarlariPage"
    Accessible.name: qsTr("Hatırlatma Ayarları")
    background: Rectangle { color: Theme.pageBackground }

    HatirlatmaAyarlariPageState { id: settings; objectName: "hatirlatmaAyarlariState" }

    header: CalcTitleBar {
        title: qsTr("Hatırlatma Ayarları")
        barColor: Theme.appBar
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4

            Switch {
                objectName: "notifySwitch"
                Layout.fillWidth: true
                text: qsTr("Masaüstü bildirimleri")
                checked: settings.notify
                onToggled: settings.notify = checked
            }

            Label {
                Layout.topMargin: 8
                text: qsTr("Ne zaman hatırlatılsın?")
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16
                color: settings.notify ? Theme.textPrimary : Theme.textDisabled
            }

            Repeater {
                model: settings.leadOptions
                CheckBox {
                    objectName: "lead" + modelData.days
                    Layout.fillWidth: true
                    enabled: settings.notify
                    text: modelData.label
                    checked: settings.chosenDays.indexOf(modelData.days) >= 0
                    onToggled: settings.setLeadChosen(modelData.days, checked)
                }
            }

            Switch {
                objectName: "dailyCheckSwitch"
                Layout.topMargin: 12
                Layout.fillWidth: true
                text: qsTr("Uygulama kapalıyken her gün denetle")
                checked: settings.dailyCheck
                onToggled: settings.dailyCheck = checked
            }

            Switch {
                objectName: "calendarFileSwitch"
                Layout.topMargin: 12
                Layout.fillWidth: true
                text: qsTr("Takvim dosyasını güncel tut")
                checked: settings.keepCalendarFile
                onToggled: settings.keepCalendarFile = checked
            }

            RowLayout {
                visible: settings.keepCalendarFile
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "calendarFilePath"
                    Layout.fillWidth: true
                    text: settings.calendarFilePath
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 13
                    color: Theme.textLabel
                }
                Button {
                    objectName: "copyPathButton"
                    flat: true
                    text: qsTr("Kopyala")
                    font.capitalization: Font.MixedCase
                    onClicked: settings.copyCalendarFilePath()
                }
            }
        }
    }
}
