import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// One vehicle: make, model, year and plate beside the make's badge, the edit and delete
// buttons, the four due-date countdowns, the four fuel figures and the note.
Pane {
    id: card
    required property int index
    required property string marka
    required property string modelAdi
    required property string yiliPlaka
    required property string logo
    required property string note
    required property string sigortaText
    required property bool sigortaOverdue
    required property bool sigortaKnown
    required property string muayeneText
    required property bool muayeneOverdue
    required property bool muayeneKnown
    required property string egsozText
    required property bool egsozOverdue
    required property bool egsozKnown
    required property string kaskoText
    required property bool kaskoOverdue
    required property bool kaskoKnown
    required property string bakim
    required property string odenen
    required property string gidenKm
    required property string kmYakan
    required property string spoken
    property real noteWidth: width / 1.4
    property bool deleteEnabled: true
    signal editClicked()
    signal deleteClicked()

    padding: 12
    background: CardShadow {}

    // Red once the date has passed, orange before; grey when there is no date to count to.
    function dueColor(known, overdue) {
        return !known ? Theme.countdownUnknown : overdue ? Theme.countdownPast : Theme.countdownSoon
    }

    // One line of the header: never wraps, ends in an ellipsis.
    component HeaderLine: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 16
        color: Theme.textPrimary
    }

    component SmallCard: Rectangle {
        id: small
        property string label
        property string text
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 70
        radius: 6
        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 2
            Label {
                objectName: "smallCardLabel"
                width: parent.width
                text: small.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.onColor
                font.bold: true
                font.pixelSize: 13
            }
            Label {
                objectName: "smallCardText"
                width: parent.width
                text: small.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.onColor
                font.pixelSize: 13
            }
        }
    }

    // The row as a screen reader sees it: a Pane keeps the role of a pane whatever it is given.
    ColumnLayout {
        width: parent.width
        spacing: 8
        Accessible.role: Accessible.ListItem
        Accessible.name: card.spoken

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                HeaderLine {
                    objectName: "markaText"
                    text: card.marka
                    font.pixelSize: 20
                    font.bold: true
                }
                HeaderLine {
                    objectName: "modelText"
                    text: card.modelAdi
                }
                HeaderLine {
                    objectName: "yiliPlakaText"
                    text: card.yiliPlaka
                }
            }
            Rectangle {
                objectName: "logoRing"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                radius: 50
                color: Theme.logoRing
                border.width: 2
                border.color: Theme.divider
                CircleImage {
                    objectName: "logoImage"
                    anchors.centerIn: parent
                    radius: 48
                    source: card.logo
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            IconButton {
                objectName: "editButton"
                iconName: "edit"
                iconColor: Theme.editBlue
                onClicked: card.editClicked()
            }
            IconButton {
                objectName: "deleteButton"
                iconName: "delete"
                iconColor: enabled ? Theme.error : Theme.iconDisabled
                enabled: card.deleteEnabled
                onClicked: card.deleteClicked()
            }
        }

        RowLayout {
            objectName: "dueCards"
            Layout.fillWidth: true
            spacing: 6
            SmallCard {
                objectName: "dueSigorta"
                label: qsTr("Sigorta")
                text: card.sigortaText
                color: card.dueColor(card.sigortaKnown, card.sigortaOverdue)
            }
            SmallCard {
                objectName: "dueMauyene"
                label: qsTr("Mauyene")
                text: card.muayeneText
                color: card.dueColor(card.muayeneKnown, card.muayeneOverdue)
            }
            SmallCard {
                objectName: "dueEgsoz"
                label: qsTr("Egsoz")
                text: card.egsozText
                color: card.dueColor(card.egsozKnown, card.egsozOverdue)
            }
            SmallCard {
                objectName: "dueKasko"
                label: qsTr("Kasko")
                text: card.kaskoText
                color: card.dueColor(card.kaskoKnown, card.kaskoOverdue)
            }
        }

        RowLayout {
            objectName: "figureCards"
            Layout.fillWidth: true
            spacing: 6
            SmallCard { objectName: "figure0"; label: qsTr("Bakım"); text: card.bakim; color: Theme.vehicleFigure }
            SmallCard { objectName: "figure1"; label: qsTr("Y.Odenen"); text: card.odenen; color: Theme.vehicleFigure }
            SmallCard { objectName: "figure2"; label: qsTr("Giden Km"); text: card.gidenKm; color: Theme.vehicleFigure }
            SmallCard { objectName: "figure3"; label: qsTr("Km Yakan"); text: card.kmYakan; color: Theme.vehicleFigure }
        }

        Label {
            text: qsTr("Arac Notu")
            font.bold: true
            font.pixelSize: 15
            color: Theme.textPrimary
        }
        Label {
            objectName: "noteText"
            Layout.preferredWidth: card.noteWidth
            text: card.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: Theme.textDim
        }
    }
}
