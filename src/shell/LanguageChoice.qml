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

    ChoiceRow {
        Layout.fillWidth: true
        Layout.topMargin: 16
        label: qsTr("Dil")
        comboName: "languageChoice"
        // The languages are named in their own language.
        choices: [ qsTr("Sistem dili"), "Türkçe", "English" ]
        current: language.choice
        onChosen: (index) => language.choice = index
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
