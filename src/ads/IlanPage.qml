import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The public ads board: a header that slides away while scrolling down and comes back on the
// way up, the body getBody decides, and "Ekle".
Page {
    id: page
    objectName: "ilanPage"
    background: Rectangle { color: "#FAFAFA" }

    IlanPageState { id: board }
    Component.onCompleted: board.ac()

    readonly property real headerHeight: 185
    property real headerOffset: 0 // 0 shown, -headerHeight gone

    Item {
        id: bodyArea
        anchors.fill: parent

        Pane {
            objectName: "emptyCard"
            visible: board.govde === IlanPageState.BosKart
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            y: page.headerHeight + 12
            height: 100
            Material.elevation: 4
            Material.background: "white"
            Label {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: board.bosYazisi
                textFormat: Text.PlainText
                color: "red"
                font.pixelSize: 17
            }
        }

        BusyIndicator {
            objectName: "boardBusy"
            visible: board.govde === IlanPageState.Ilerleme
            running: visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.headerHeight + (parent.height - page.headerHeight - height) / 2
        }

        AbstractButton {
            objectName: "retryText"
            visible: board.govde === IlanPageState.YenidenDene
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.headerHeight + (parent.height - page.headerHeight - height) / 2
            text: "Veriler Yükleniyor"
            onClicked: board.yenidenDene()
            contentItem: Label {
                text: parent.text
                color: "#3F51B5"
                font.pixelSize: 18
                font.underline: true
            }
        }

        ListView {
            id: list
            objectName: "adList"
            anchors.fill: parent
            visible: board.govde === IlanPageState.Liste
            model: board.ilanlar
            topMargin: page.headerHeight + 8
            bottomMargin: 88
            spacing: 8
            clip: true
            ScrollBar.vertical: ScrollBar {}

            property real lastY: contentY
            onContentYChanged: {
                const delta = contentY - lastY
                lastY = contentY
                if (!moving && !flicking && delta > 0 && contentY <= -topMargin)
                    return
                page.headerOffset = Math.min(0, Math.max(-page.headerHeight, page.headerOffset - delta))
            }

            delegate: IlanCard {
                objectName: "ad" + index
                x: 8
                width: list.width - 16
                ilan: model.row
                Component.onCompleted: board.satirKuruldu(index)
                onIletisimRequested: board._userDetay(model.row.id)
            }
            footer: Item {
                width: list.width
                height: board.sonSayfaTam ? 56 : 0
                BusyIndicator {
                    objectName: "trailingRow"
                    anchors.centerIn: parent
                    visible: board.sonSayfaTam
                    running: visible
                    width: 32; height: 32
                }
            }
        }
    }

    BoardHeader {
        id: header
        width: parent.width
        height: page.headerHeight
        y: page.headerOffset
        board: board
    }

    RoundButton {
        objectName: "boardAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 64; height: 64
        text: "Ekle"
        font.capitalization: Font.MixedCase
        Material.background: "#3F51B5"
        Material.foreground: "white"
        onClicked: board.ekle()
    }
}
