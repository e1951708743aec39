import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// Composing an ad: category, place, period and times, price, title and description.
Page {
    id: page
    objectName: "ilanGonderPage"
    Accessible.name: qsTr("İlan Gonder")
    background: Rectangle { color: Theme.pageBackground }

    IlanGonderPageState { id: form }

    header: ToolBar {
        Material.background: Theme.appBar
        Material.elevation: 0
        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            onClicked: form.back()
        }
        Label {
            anchors.left: backButton.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("İlan Gonder")
            color: Theme.onColor
            font.bold: true
            font.pixelSize: 20
        }
    }

    Flickable {
        id: scroller
        objectName: "postScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // A readable form on a wide window, centred.
        ColumnLayout {
            id: content
            width: Math.min(scroller.width, 720)
            x: (scroller.width - width) / 2
            spacing: 12

            SegmentedToggle {
                objectName: "postCategories"
                Layout.fillWidth: true
                labels: form.kategoriler
                currentIndex: form.kategoriIndex
                onToggled: index => form.kategoriIndex = index
            }

            Flow {
                id: flow
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                spacing: 10
                readonly property real half: (width - spacing) / 2

                PlaceButtons { width: flow.width; secim: form.secim }

                FormField {
                    objectName: "mahalleField"
                    width: flow.width
                    label: qsTr("Mahalle")
                    hint: "Akbudak Mahallesi"
                    error: form.mahalleHata
                    onEdited: text => form.mahalle = text
                }
                Button {
                    objectName: "dateButton"
                    width: flow.width
                    text: form.tarihYazisi
                    font.capitalization: Font.MixedCase
                    onClicked: form.tarihSec()
                }
                Button {
                    objectName: "departureButton"
                    width: flow.half
                    text: form.gidisYazisi
                    font.capitalization: Font.MixedCase
                    onClicked: form.gidisSec()
                }
                Button {
                    objectName: "returnButton"
                    width: flow.half
                    text: form.donusYazisi
                    font.capitalization: Font.MixedCase
                    onClicked: form.donusSec()
                }
                FormField {
                    objectName: "ucretField"
                    width: flow.width
                    label: qsTr("Düşünülen Ücret")
                    hint: qsTr("Görüşürlür ₺")
                    onEdited: text => form.ucret = text
                }
                FormField {
                    objectName: "baslikField"
                    width: flow.width
                    label: qsTr("Başlık")
                    hint: qsTr("İş arıyorum")
                    error: form.baslikHata
                    onEdited: text => form.baslik = text
                }
                DescriptionField {
                    objectName: "mesajField"
                    width: flow.width
                    error: form.mesajHata
                    onEdited: text => form.mesaj = text
                }
                Item {
                    width: flow.width
                    height: 91
                    CircleButton {
                        objectName: "sendButton"
                        anchors.centerIn: parent
                        size: 75
                        iconName: "add"
                        text: form.gonderYazisi
                        color: Theme.adAccent
                        enabled: !form.gonderildi && !form.busy
                        onClicked: form.gonder()
                    }
                }
            }
        }
    }
}
