import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The user's vehicles, one card each, inside the main shell (its title bar names the page).
// Every build of the page fetches the list anew.
Page {
    id: page
    objectName: "araclarimListPage"
    Accessible.name: qsTr("Araclarım")
    background: Rectangle { color: Theme.boardBackground }

    AraclarimListPageState { id: pageState; objectName: "araclarimListState" }
    // F5 fetches again; Ctrl+N adds (the window's shortcuts call these).
    function refresh() { pageState.fetch() }
    function addNew() { pageState.ekle() }
    // Ctrl+F narrows the cards shown to those with the text in their plate, make, model or note.
    function find() { if (cardsShown) findBar.open() }
    Component.onCompleted: pageState.fetch()

    // On a wide window the cards stand in two or three columns where there is room, and a single
    // column keeps a card's width; on a narrow one a card fills its row.
    readonly property bool wideWindow: Window.width >= 1000
    readonly property int columns: wideWindow ? Math.max(1, Math.min(3, Math.floor(width / 440))) : 1
    readonly property bool cardsShown: pageState.cards.count > 0 && (!pageState.loading || pageState.kept.shown)
    readonly property real listTop: keptBanner.height + findBar.height

    RowFilter {
        id: shown
        rows: pageState.cards
        roles: ["yiliPlaka", "marka", "modelAdi", "note"]
    }

    Component {
        id: card
        ListTileCard {
            objectName: "vehicleCard" + index
            width: page.columns > 1 ? grid.cardWidth : list.width
            noteWidth: page.columns > 1 ? width / 1.4 : page.width / 1.4
            deleteEnabled: pageState.deletingId === ""
            onEditClicked: pageState.duzenle(shown.sourceRow(index))
            onDeleteClicked: pageState.sil(shown.sourceRow(index))
            onImplicitHeightChanged: if (GridView.view) GridView.view.measure()
        }
    }

    ListView {
        id: list
        objectName: "vehicleList"
        anchors.fill: parent
        visible: page.columns === 1 && page.cardsShown
        anchors.topMargin: page.listTop
        anchors.leftMargin: page.wideWindow ? Math.max(0, (page.width - 720) / 2) : 0
        anchors.rightMargin: anchors.leftMargin
        reuseItems: true // cards scrolled out are used again for the cards coming in
        model: page.columns === 1 ? shown : null
        spacing: 12
        topMargin: 8
        bottomMargin: 88 // room under the last card for the floating button
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: card
    }

    CardGrid {
        id: grid
        objectName: "vehicleGrid"
        anchors.fill: parent
        anchors.topMargin: page.listTop
        visible: page.columns > 1 && page.cardsShown
        model: page.columns > 1 ? shown : null
        columns: page.columns
        bottomMargin: 88
        delegate: card
    }

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: pageState.kept
        onRetry: pageState.fetch()
    }

    FindBar {
        id: findBar
        anchors.top: keptBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        filter: shown
        hint: qsTr("Plaka, marka veya notta ara")
    }

    BusyIndicator {
        objectName: "listBusy"
        anchors.centerIn: parent
        running: pageState.loading && !pageState.kept.shown
        visible: running
    }

    NoticeCard {
        objectName: "emptyCard"
        visible: pageState.empty
        text: qsTr("Aracınız Bulunmamaktadır.")
    }

    NoticeCard {
        objectName: "failedCard"
        visible: pageState.failed
        text: qsTr("Araçlarınız getirilemedi.")
        actionText: qsTr("Yeniden Dene")
        onAction: pageState.fetch()
    }

    // The register as a file, beside the floating button.
    Row {
        objectName: "exportButtons"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        visible: page.cardsShown
        ExportButton {
            objectName: "disaAktarButton"
            text: qsTr("Dışa Aktar")
            glyph: "table_view"
            enabled: !pageState.disaAktarma.busy
            Accessible.name: qsTr("Araçları Excel dosyası olarak dışa aktar")
            onClicked: pageState.disaAktar()
        }
        ExportButton {
            objectName: "pdfRaporuButton"
            text: qsTr("PDF Raporu")
            glyph: "picture_as_pdf"
            enabled: !pageState.disaAktarma.busy
            Accessible.name: qsTr("Araç raporunu PDF olarak kaydet")
            onClicked: pageState.pdfRaporu()
        }
    }

    RoundButton {
        id: addButton
        objectName: "addButton"
        Accessible.name: qsTr("Ekle")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 48
        radius: 24
        leftPadding: 16
        rightPadding: 20
        highlighted: true
        Material.accent: Theme.accentRed
        font.capitalization: Font.MixedCase
        onClicked: pageState.ekle()
        contentItem: Row {
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true // an icon ligature
                text: "add"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: Theme.onColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ekle")
                font.pixelSize: 16
                font.bold: true
                color: Theme.onColor
            }
        }
    }
}
