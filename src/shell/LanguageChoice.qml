import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The app's language: the system's, Turkish or English. Kept at once, shown from the next start.
ColumnLayout {
    id: choice
    spacing: 4

    Language { id: language }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 16
        spacing: 12
        Label {
            text: qsTr("Dil")
            font.pixelSize: 16
            color: Theme.accentTeal
        }
        ComboBox {
            objectName: "languageChoice"
            Layout.fillWidth: true
            // The languages are named in their own language.
            model: [ qsTr("Sistem dili"), "Türkçe", "English" ]
            currentIndex: language.choice
            onActivated: (index) => language.choice = index
            Accessible.name: qsTr("Dil")
            Accessible.description: displayText
        }
    }

    Label {
        objectName: "languageRestart"
        Layout.fillWidth: true
        visible: language.restartNeeded
        text: qsTr("Yeni dil, uygulama yeniden başlatıldığında gösterilir.")
        wrapMode: Text.WordWrap
        font.pixelSize: 13
    }
}
