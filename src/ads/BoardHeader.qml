import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The board's header: back, and in a wrapping row the province, the category switch and "Getir".
Rectangle {
    id: header
    property IlanPageState board
    color: Theme.appBar

    IconButton {
        objectName: "backButton"
        x: 4
        y: 8
        iconName: "arrow_back"
        onClicked: header.board.back()
    }

    Flow {
        id: flow
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 6

        Item { width: 52; height: 40 } // beside the back arrow
        Button {
            objectName: "provinceButton"
            height: 44
            text: header.board.secim.ilYazisi
            font.capitalization: Font.MixedCase
            Material.background: header.board.secim.ilSecildi ? Theme.adPlaceChosen
                                                               : Theme.idleButton
            Material.foreground: Theme.onColor
            onClicked: header.board.secim._ilSecmeSayfasinaGit()
        }
        SegmentedToggle {
            objectName: "boardCategories"
            width: flow.width
            labels: header.board.kategoriler
            currentIndex: header.board.kategoriIndex
            onToggled: index => header.board.kategoriSec(index)
        }
        Button {
            objectName: "fetchButton"
            x: 8
            width: flow.width
            height: 44
            text: header.board.getirYazisi
            font.capitalization: Font.MixedCase
            Material.background: Theme.cardBackground
            onClicked: header.board.getir()
        }
    }
}
