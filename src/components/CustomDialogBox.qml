import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Kalvena

// Message dialog with a title, a text and one closing button, under the round user picture.
// The caller sets the three texts and opens it; closing returns nothing.
Popup {
    id: dialog
    Overlay.modal: Scrim {}
    objectName: "customDialogBox"

    property string title
    property string description
    property string buttonText

    // A popup is read as a dialog named after its frame's title, which no Popup property sets.
    Binding { target: dialog.contentItem.parent; property: "title"; value: dialog.title }

    readonly property real imageRadius: 45
    readonly property real panelTop: 45

    modal: true
    dim: true
    focus: true // Esc reaches a popup only when it holds the focus
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 40 : 360, 360)
    height: Math.min(contentColumn.implicitHeight, parent ? parent.height - 80 : contentColumn.implicitHeight)
    padding: 0
    background: Rectangle { color: "transparent"; radius: 20 }

    contentItem: Flickable {
        id: flick
        objectName: "customDialogFlick"
        clip: true
        contentWidth: width
        contentHeight: contentColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        Item {
            id: contentColumn
            width: flick.width
            implicitHeight: dialog.panelTop + panel.height + 12

            DropShadow {
                anchors.fill: panel
                source: panel
                horizontalOffset: 0
                verticalOffset: 6
                radius: 12
                samples: 25
                color: Theme.shadowDeep
            }

            Rectangle {
                id: panel
                objectName: "customDialogPanel"
                x: 6
                y: dialog.panelTop
                width: parent.width - 12
                height: panelColumn.implicitHeight + panelColumn.anchors.topMargin + 16
                radius: 20
                color: Theme.dialogBackground

                Column {
                    id: panelColumn
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.topMargin: dialog.imageRadius + 15 // room for the picture
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 15

                    Label {
                        objectName: "customDialogTitle"
                        width: parent.width
                        text: dialog.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        color: Theme.textStrong
                    }
                    Label {
                        objectName: "customDialogDescription"
                        width: parent.width
                        text: dialog.description
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: 16
                        color: Theme.textStrong
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Button {
                            objectName: "customDialogButton"
                            text: dialog.buttonText
                            font.capitalization: Font.MixedCase
                            font.pixelSize: 18
                            highlighted: true
                            Material.elevation: 2
                            onClicked: dialog.close()
                        }
                    }
                }
            }

            Item {
                id: picture
                objectName: "customDialogImage"
                width: dialog.imageRadius * 2
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0

                Image {
                    id: image
                    anchors.fill: parent
                    source: "qrc:/assets/ogrenci.png"
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(180, 180)
                    visible: false
                }
                Rectangle {
                    id: circle
                    anchors.fill: parent
                    radius: width / 2
                    visible: false
                }
                OpacityMask {
                    anchors.fill: parent
                    source: image
                    maskSource: circle
                }
            }
        }
    }
}
