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
    Accessible.name: qsTr("İlanlar")
    background: Rectangle { color: Theme.feedBackground }

    IlanPageState { id: board }
    // F5 fetches again; Ctrl+N adds (the window's shortcuts call these).
    function refresh() { board.ac() }
    function addNew() { board.ekle() }
    // Ctrl+F narrows the ads already fetched to those with the text in their title or details;
    // no further page is fetched while it does.
    function find() {
        if (board.govde === IlanPageState.Liste) {
            page.headerOffset = 0
            findBar.open()
        }
    }

    RowFilter {
        id: shown
        rows: board.ilanlar
        roles: ["baslik", "altBaslik", "aracBilgileri", "yer", "mesaj"]
    }
    Component.onCompleted: board.ac()
    // The header and its fetch button come back with the failure.
    Connections {
        target: board
        function onSayfaGetirilemedi() { page.headerOffset = 0 }
    }

    readonly property real headerHeight: 185
    property real headerOffset: 0 // 0 shown, -headerHeight gone
    readonly property real listTop: headerHeight + 8 + keptBanner.height + findBar.height
    // Two or three columns of ads on a wide window, where there is room.
    readonly property int columns: Window.width >= 1000 ? Math.max(1, Math.min(3, Math.floor(width / 440))) : 1

    // The header slides away with a scroll down and comes back with a scroll up.
    function followScroll(view) {
        const delta = view.contentY - view.lastY
        view.lastY = view.contentY
        if (!view.moving && !view.flicking && delta > 0 && view.contentY <= -view.topMargin)
            return
        page.headerOffset = Math.min(0, Math.max(-page.headerHeight, page.headerOffset - delta))
    }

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
            Material.background: Theme.cardBackground
            Label {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: board.bosYazisi
                textFormat: Text.PlainText
                color: Theme.signalRed
                font.pixelSize: 17
            }
        }

        // The first page could not be fetched: say so and offer another try.
        Pane {
            objectName: "failedCard"
            visible: board.govde === IlanPageState.HataKarti
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            y: page.headerHeight + 12
            Material.elevation: 4
            Material.background: Theme.cardBackground
            ColumnLayout {
                width: parent.width
                spacing: 8
                Label {
                    objectName: "failedText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: board.hataYazisi
                    textFormat: Text.PlainText
                    color: Theme.signalRed
                    font.pixelSize: 17
                }
                Button {
                    objectName: "failedRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Yeniden Dene")
                    font.capitalization: Font.MixedCase
                    onClicked: board.yenidenDene()
                }
            }
        }

        ListView {
            id: list
            objectName: "adList"
            anchors.fill: parent
            visible: page.columns === 1 && board.govde === IlanPageState.Liste
            model: page.columns === 1 ? shown : null
            topMargin: page.listTop
            // The banner came or went while the list was at its start: stay at the start.
            onTopMarginChanged: if (!moving && contentY < 0) contentY = -topMargin
            leftMargin: 8 // the cards keep clear of the sides
            rightMargin: 8
            spacing: 8
            clip: true
            ScrollBar.vertical: ScrollBar {}

            property real lastY: contentY
            onContentYChanged: page.followScroll(list)
            delegate: adCard
            footer: trailing
        }

        CardGrid {
            id: grid
            objectName: "adGrid"
            anchors.fill: parent
            visible: page.columns > 1 && board.govde === IlanPageState.Liste
            model: page.columns > 1 ? shown : null
            columns: page.columns
            gap: 8
            topMargin: page.listTop
            onTopMarginChanged: if (!moving && contentY < 0) contentY = -topMargin

            property real lastY: contentY
            onContentYChanged: page.followScroll(grid)
            delegate: adCard
            footer: trailing
        }
    }

    Component {
        id: adCard
        IlanCard {
            objectName: "ad" + index
            width: page.columns > 1 ? grid.cardWidth : list.width - 16
            Component.onCompleted: if (!shown.active) board.satirKuruldu(index)
            iletisimAraniyor: board.araniyor.indexOf(ilanId) >= 0
            onIletisimRequested: board._userDetay(ilanId)
            onImplicitHeightChanged: if (GridView.view) GridView.view.measure()
        }
    }

    // The trailing row, then room for "Ekle": part of the content, so that every way of
    // reaching the end (wheel, scroll bar, End) stops with the last row clear of it.
    Component {
        id: trailing
        Item {
            width: page.width
            height: (board.sonSatir === IlanPageState.Yok ? 0 : 56) + 88
            BusyIndicator {
                objectName: "trailingRow"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                // No further page comes while a search narrows the board.
                visible: board.sonSatir === IlanPageState.Ilerleme && !shown.active
                running: visible
                width: 32; height: 32
            }
            AbstractButton {
                objectName: "retryText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                visible: board.sonSatir === IlanPageState.YenidenDene
                text: qsTr("Veriler Yükleniyor")
                onClicked: board.yenidenDene()
                contentItem: Label {
                    text: parent.text
                    color: Theme.adAccent
                    font.pixelSize: 18
                    font.underline: true
                }
            }
        }
    }

    // The time of kept ads, or that the board is offline, under the header and sliding with it.
    KeptBanner {
        id: keptBanner
        width: parent.width
        y: page.headerOffset + page.headerHeight
        notice: board.kept
        onRetry: board.yenidenDene()
    }

    FindBar {
        id: findBar
        width: parent.width
        y: keptBanner.y + keptBanner.height
        filter: shown
        hint: qsTr("İlan başlığında veya bilgilerinde ara")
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
        text: qsTr("Ekle")
        font.capitalization: Font.MixedCase
        Material.background: Theme.adAccent
        Material.foreground: Theme.onColor
        onClicked: board.ekle()
    }
}
