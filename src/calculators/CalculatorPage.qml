import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// A plain calculator: the expression above, the result below it, the button grid beneath.
Page {
    id: page
    objectName: "calculatorPage"
    title: qsTr("Hesap Makinası")

    CalculatorPageState { id: pageState; objectName: "calculatorState" }

    header: CalcTitleBar { title: page.title }

    // The desktop keyboard types too; Esc is left to the back action.
    focus: true
    Keys.onPressed: (event) => { event.accepted = pageState.keyPressed(event.key, event.text) }
    // Some platforms bind Backspace to "back": here it erases.
    Keys.onShortcutOverride: (event) => { event.accepted = event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete }
    Component.onCompleted: forceActiveFocus()

    // The display and the keys in a column of a calculator's width, centred on a wide window.
    Item {
        id: keys
        objectName: "calculatorKeys"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 560)
    }

    Item {
        id: display
        anchors.left: keys.left
        anchors.right: keys.right
        anchors.top: parent.top
        height: parent.height / 4

        Column {
            anchors.right: parent.right
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 8
            Text {
                objectName: "ifadeText"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: pageState.ifade
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                font.pixelSize: 24
                color: Theme.textDim
            }
            Text {
                objectName: "cevapText"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: pageState.cevap
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                font.pixelSize: 40
                font.bold: true
                color: Theme.textStrong
            }
        }
    }

    Grid {
        id: grid
        objectName: "buttonGrid"
        anchors.left: keys.left
        anchors.right: keys.right
        anchors.top: display.bottom
        anchors.bottom: parent.bottom
        columns: 4

        Repeater {
            model: pageState.buttons
            delegate: MyButton {
                required property var modelData
                objectName: "calcButton_" + modelData.label
                width: grid.width / 4
                height: grid.height / 5
                // The digit keys take the theme's surface; the coloured keys keep their colours.
                color: modelData.background === "white" ? Theme.keyFace : modelData.background
                textColor: modelData.background === "white" ? Theme.textStrong : modelData.foreground
                label: modelData.label
                spokenName: modelData.spoken
                action: () => pageState.press(modelData.label)
            }
        }
    }
}
