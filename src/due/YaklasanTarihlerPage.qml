import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The due board: vehicle due dates and tracked tenders in one list, past ones first.
Page {
    id: page
    objectName: "yaklasanTarihlerPage"
    Accessible.name: qsTr("Yaklaşan Tarihler")
    background: Rectangle { color: Theme.boardBackground }

    YaklasanTarihlerPageState {
        id: board
        objectName: "yaklasanTarihlerState"
        onDescriptionRequested: text => {
            description.description = text
            description.open()
        }
    }
    Component.onCompleted: board.fetch()
    // F5 fetches again (the window's shortcut calls this).
    function refresh() { board.fetch() }

    // Opened from a reminder, above the shell: a title bar of its own.
    property bool standalone: false
    header: CalcTitleBar {
        visible: page.standalone
        height: visible ? implicitHeight : 0
        title: qsTr("Yaklaşan Tarihler")
        barColor: Theme.appBar
    }

    Rectangle {
        id: actions
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        color: Theme.cardBackground
        Button {
            objectName: "takvimeAktar"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Takvime Aktar")
            font.capitalization: Font.MixedCase
            flat: true
            Material.foreground: Theme.accentRed
            onClicked: board.takvimeAktar()
        }
        IconButton {
            objectName: "reminderSettings"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "notifications"
            iconColor: Theme.textLabel
            Accessible.name: qsTr("Hatırlatma Ayarları")
            onClicked: board.openSettings()
        }
    }

    TabBar {
        id: filterBar
        objectName: "dueFilter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: actions.bottom
        currentIndex: board.filter
        onCurrentIndexChanged: board.filter = currentIndex
        Repeater {
            model: board.filters
            TabButton {
                objectName: "dueFilter" + index
                text: modelData
                font.capitalization: Font.MixedCase
            }
        }
    }

    KeptBanner {
        id: keptBanner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filterBar.bottom
        notice: board.kept
        onRetry: board.fetch()
    }

    ListView {
        objectName: "dueList"
        anchors.fill: parent
        anchors.topMargin: actions.height + filterBar.height + keptBanner.height
        visible: board.rows.count > 0
        model: board.rows
        spacing: 8
        topMargin: 8
        bottomMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: DueRow {
            objectName: "dueRow" + index
            width: ListView.view.width - 16
            x: 8
            onClicked: board.open(index)
        }
    }

    BusyIndicator {
        objectName: "dueBusy"
        anchors.centerIn: parent
        running: board.loading && board.rows.count === 0
        visible: running
    }

    NoRecordsCard {
        objectName: "dueEmpty"
        visible: board.empty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: keptBanner.bottom
        anchors.margins: 12
        text: qsTr("Bu aralıkta yaklaşan tarih bulunmamaktadır")
    }

    Pane {
        objectName: "dueFailed"
        visible: board.failed
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filterBar.bottom
        anchors.margins: 12
        Material.elevation: 2
        Material.background: Theme.cardBackground
        Column {
            width: parent.width
            spacing: 8
            Label {
                width: parent.width
                text: qsTr("Tarihler getirilemedi.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.accentRed
                font.pixelSize: 16
            }
            Button {
                objectName: "dueRetry"
                anchors.right: parent.right
                text: qsTr("Yeniden Dene")
                font.capitalization: Font.MixedCase
                onClicked: board.fetch()
            }
        }
    }

    CustomDialogBox {
        id: description
        parent: Overlay.overlay
        title: qsTr("Acıklama")
        buttonText: qsTr("Çıkış")
    }
}
