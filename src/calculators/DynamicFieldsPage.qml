import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The limit value of a tender and its winning bid.
Page {
    id: page
    objectName: "dynamicFieldsPage"
    title: qsTr("Sınır Değer Hesapla")

    DynamicFieldsPageState { id: pageState; objectName: "dynamicFieldsState" }
    readonly property var bloc: pageState.bloc

    header: CalcTitleBar { title: page.title }

    Connections {
        target: pageState
        function onDialogRequested() { resultDialog.open() }
    }

    CustomDialogBox {
        id: resultDialog
        title: pageState.dialogTitle
        description: pageState.dialogDescription
        buttonText: pageState.dialogButtonText
    }

    HesapPaneli { id: working; metin: pageState.hesapMetni }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            // A readable form on a wide window, centred.
            width: Math.min(flick.width - 32, 640)
            x: (flick.width - width) / 2
            y: 16
            spacing: 8

            ComboBox {
                id: workType
                objectName: "workTypeSelector"
                Layout.fillWidth: true
                model: pageState.workTypes
                currentIndex: pageState.workTypeIndex
                displayText: pageState.workTypeText
                onActivated: (index) => pageState.chooseWorkType(index)
            }

            Repeater {
                objectName: "rows"
                model: page.bloc.amountFields
                delegate: FieldsWidget {
                    required property int index
                    required property var modelData
                    objectName: "fieldsWidget" + index
                    rowIndex: index
                    Layout.fillWidth: true
                    rowLabel: pageState.rowLabel(index)
                    nameLabel: pageState.nameLabel(index)
                    nameInitialText: pageState.nameInitialText(index)
                    amountLabel: pageState.amountLabel(index)
                    // Prefilled once per rebuild; typing goes to the bloc.
                    Component.onCompleted: amountText = modelData.text
                    amountMessage: modelData.message
                    removable: index > 0
                    onNameEdited: (text) => page.bloc.nameFields[index].add(text)
                    onAmountEdited: (text) => modelData.add(text)
                    onRemoveClicked: page.bloc.removeFields(index)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 12
                Button {
                    objectName: "teklifEkleButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Teklif Ekle")
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 16
                    onClicked: page.bloc.newFields()
                }
                Button {
                    objectName: "calculateButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: pageState.calculateText
                    font.capitalization: Font.MixedCase
                    font.pixelSize: 16
                    highlighted: true
                    onClicked: pageState.calculate()
                }
            }

            Button {
                objectName: "hesabiGosterButton"
                Layout.fillWidth: true
                text: qsTr("Hesabı Göster")
                font.capitalization: Font.MixedCase
                flat: true
                enabled: pageState.hesapMetni.length > 0
                onClicked: working.open()
            }
        }
    }
}
