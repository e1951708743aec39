import QtQuick
import Kalvena

// Light or dark colours, kept and shown at once.
ChoiceRow {
    label: qsTr("Tema")
    comboName: "themeChoice"
    choices: [ qsTr("Açık"), qsTr("Koyu") ]
    current: ThemeSetting.choice
    onChosen: (index) => ThemeSetting.choice = index
}
