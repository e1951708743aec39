import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// What a school-transport route costs per day, per route and per year.
Page {
    id: page
    objectName: "hesaplamaPage"
    title: qsTr("Maliyet Hesaplama")

    HesaplamaPageState { id: pageState; objectName: "hesaplamaState" }

    header: CalcTitleBar { title: page.title }
    background: Rectangle { color: Theme.splitBackground }

    HesapPaneli { id: working; metin: pageState.hesapMetni }

    SplitView {
        id: split
        objectName: "hesaplamaSplit"
        // Both panes side by side, at most 1280 px together, centred on a wider window.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1280)
        orientation: Qt.Horizontal

        handle: Rectangle {
            implicitWidth: 8
            color: SplitHandle.pressed ? Theme.splitHandlePressed : Theme.splitHandle
            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: 32
                radius: 1
                color: Theme.splitGrip
            }
        }

        HesaplamaLeftPane {
            objectName: "leftPane"
            SplitView.preferredWidth: split.width / 2
            SplitView.minimumWidth: 120
            pageState: pageState
            onCalculate: {
                pageState.hesapla()
                // Done typing: let go of the field, which also closes an on-screen keyboard.
                Qt.inputMethod.hide()
                page.forceActiveFocus()
            }
            onShowWorking: working.open()
        }

        Flickable {
            objectName: "rightPane"
            SplitView.fillWidth: true
            SplitView.minimumWidth: 120
            contentHeight: right.implicitHeight + 16
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: right
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 8

                MaliyetPicker {
                    Layout.fillWidth: true
                    caption: qsTr("Asfalt Kat")
                    pickerName: "asfaltKatPicker"
                    entries: pageState.asfaltKatEntries
                    currentIndex: pageState.asfaltKatIndex
                    onChosen: (index) => pageState.chooseAsfaltKat(index)
                }
                MaliyetPicker {
                    Layout.fillWidth: true
                    caption: qsTr("Stabilize Kat")
                    pickerName: "stabilizeKatPicker"
                    entries: pageState.stabilizeKatEntries
                    currentIndex: pageState.stabilizeKatIndex
                    onChosen: (index) => pageState.chooseStabilizeKat(index)
                }
                MaliyetPicker {
                    Layout.fillWidth: true
                    caption: qsTr("Toprak Kat")
                    pickerName: "toprakKatPicker"
                    entries: pageState.toprakKatEntries
                    currentIndex: pageState.toprakKatIndex
                    onChosen: (index) => pageState.chooseToprakKat(index)
                }
                MaliyetPicker {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    caption: qsTr("Asgari ücret")
                    pickerName: "asgariUcretPicker"
                    entries: pageState.asgariUcretEntries
                    currentIndex: pageState.asgariUcretIndex
                    onChosen: (index) => pageState.chooseAsgariUcret(index)
                }
                MaliyetPicker {
                    Layout.fillWidth: true
                    caption: qsTr("Arac kat")
                    pickerName: "aracKatPicker"
                    entries: pageState.aracKatEntries
                    currentIndex: pageState.aracKatIndex
                    onChosen: (index) => pageState.chooseAracKat(index)
                }
                MaliyetField {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    caption: qsTr("Gün Sayisi")
                    hint: "220"
                    fieldName: "gunSayisiField"
                    text: pageState.toplamGunText
                    onEdited: (text) => pageState.editGunSayisi(text)
                }
                MaliyetField {
                    Layout.fillWidth: true
                    caption: qsTr("Mazot Ücreti")
                    hint: "7.12"
                    fieldName: "mazotField"
                    text: pageState.mazotFieldText
                    onEdited: (text) => pageState.editMazot(text)
                }
            }
        }
    }
}
