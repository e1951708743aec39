import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The province and district buttons of the post form: grey until chosen, indigo afterwards.
Row {
    id: places
    property IlIlceSecimi secim
    spacing: 10
    readonly property real half: (width - spacing) / 2

    Button {
        objectName: "provinceButton"
        width: places.half
        text: places.secim.ilYazisi
        font.capitalization: Font.MixedCase
        Material.background: places.secim.ilSecildi ? Theme.adPlaceChosen : Theme.idleButton
        Material.foreground: Theme.onColor
        onClicked: places.secim._ilSecmeSayfasinaGit()
    }
    Button {
        objectName: "districtButton"
        width: places.half
        text: places.secim.ilceYazisi
        font.capitalization: Font.MixedCase
        Material.background: places.secim.ilceSecildi ? Theme.adPlaceChosen : Theme.idleButton
        Material.foreground: Theme.onColor
        onClicked: places.secim._ilceSecmeSayfasinaGit()
    }
}
