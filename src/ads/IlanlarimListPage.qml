import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The user's own ads inside the shell, fetched anew whenever the page is built.
Page {
    id: page
    objectName: "ilanlarimListPage"
    Accessible.name: qsTr("İlanlarim")
    background: Rectangle { color: Theme.pageBackground }

    IlanlarimListPageState { id: mine }
    // F5 fetches again; Ctrl+N adds (the window's shortcuts call these).
    function refresh() { mine.yukle() }
    function addNew() { mine.ekle() }
    Component.onCompleted: mine.yukle()

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        notice: mine.kept
        onRetry: mine.yukle()
    }

    BusyIndicator {
        objectName: "ownAdsBusy"
        anchors.centerIn: parent
        running: mine.yukleniyor && !mine.kept.shown
        visible: running
    }

    // No ads, or the list could not be fetched: one red card.
    Pane {
        objectName: "ownAdsCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        visible: !mine.yukleniyor && (mine.hata.length > 0 || (mine.yuklendi && mine.ilanlar.count === 0))
        Material.elevation: 4
        Material.background: Theme.cardBackground
        implicitHeight: Math.max(100, cardColumn.implicitHeight + 24)
        ColumnLayout {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width
            spacing: 8
            Label {
                objectName: "ownAdsCardText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: mine.hata.length > 0 ? qsTr("İlanlarınız getirilemedi: %1").arg(mine.hata) : qsTr("İlanınız Bulunmamaktadır")
                textFormat: Text.PlainText
                color: Theme.signalRed
                font.pixelSize: 17
            }
            Button {
                objectName: "ownAdsRetry"
                Layout.alignment: Qt.AlignHCenter
                visible: mine.hata.length > 0
                text: qsTr("Yeniden Dene")
                font.capitalization: Font.MixedCase
                onClicked: mine.yukle()
            }
        }
    }

    ListView {
        id: list
        objectName: "ownAdsList"
        anchors.fill: parent
        anchors.topMargin: keptBanner.height
        visible: (!mine.yukleniyor || mine.kept.shown) && mine.ilanlar.count > 0
        model: mine.ilanlar
        spacing: 12
        topMargin: 12
        bottomMargin: 88
        clip: true
        ScrollBar.vertical: ScrollBar {}
        delegate: IlanlarListTileCard {
            objectName: "ownAd" + index
            x: 12
            width: list.width - 24
            silinebilir: mine.siliniyor.length === 0
            onSilRequested: mine.sil(ilanId)
        }
    }

    RoundButton {
        objectName: "ownAdsAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 64; height: 64
        text: qsTr("Ekle")
        font.capitalization: Font.MixedCase
        Material.background: Theme.adAccent
        Material.foreground: Theme.onColor
        onClicked: mine.ekle()
    }
}
