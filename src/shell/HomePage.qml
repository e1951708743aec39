import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kalvena

// The dashboard: greeting, six tiles, the red bottom bar and the floating button in its notch.
Page {
    id: page
    objectName: "homePage"
    Accessible.name: qsTr("Anasayfa")
    background: Rectangle { color: Theme.pageBackground }

    HomePageState { id: dashboard }

    // The due-date line asks the shell for the due board.
    signal dueBoardRequested()

    // On a wide window the tiles grow and stand in rows of three, and the whole block sits in the
    // middle of the page instead of along its top edge.
    readonly property bool wide: Window.width >= 1000
    readonly property int wideTileSize: Math.max(160, Math.min(220, Math.floor((scroller.width - 64 - 40) / 3)))

    // The dashboard keeps the user in the shell: back does nothing here.
    function handleBack() { return true }

    Flickable {
        id: scroller
        objectName: "dashboardScroll"
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroller.width
            readonly property real blockHeight: welcome.height + dueStrip.height + tiles.height + 2 * spacing
            topPadding: page.wide ? Math.max(24, (scroller.height - blockHeight - fab.height / 2) / 2) : 24
            bottomPadding: 24 + fab.height / 2
            spacing: 24

            Label {
                id: welcome
                objectName: "welcome"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dashboard.welcomeText
                textFormat: Text.PlainText
                color: Theme.textStrong
                font.bold: true
                font.pixelSize: 28
            }

            DueStrip {
                id: dueStrip
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.wide ? tiles.rowWidth : parent.width - 32
                onClicked: page.dueBoardRequested()
            }

            TileWrap {
                id: tiles
                width: parent.width
                tileSize: page.wide ? page.wideTileSize : 160
                maxPerRow: page.wide ? 3 : 0
                tiles: dashboard.tiles
                onTileClicked: index => dashboard.openTile(index)
            }
        }
    }

    NotchedBar {
        id: bottomBar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        notchRadius: fab.width / 2 + 4
        color: Theme.appBar
        // The two buttons spread evenly: equal space at both ends and between them.
        readonly property real space: (width - adsBoardButton.width - calculatorButton.width) / 3

        IconButton {
            id: adsBoardButton
            objectName: "adsBoardButton"
            x: bottomBar.space
            anchors.verticalCenter: parent.verticalCenter
            iconName: "list"
            iconSize: 28
            Accessible.name: qsTr("İlanlar")
            onClicked: dashboard.openIlanlar()
        }

        IconButton {
            id: calculatorButton
            objectName: "calculatorButton"
            x: adsBoardButton.x + adsBoardButton.width + bottomBar.space
            anchors.verticalCenter: parent.verticalCenter
            iconName: "calculate"
            iconSize: 28
            Accessible.name: qsTr("Hesap Makinası")
            onClicked: dashboard.openCalculator()
        }
    }

    RoundButton {
        id: fab
        objectName: "fab"
        width: 56
        height: 56
        padding: 0
        x: (parent.width - width) / 2
        y: bottomBar.y - height / 2
        Accessible.name: qsTr("İlan Gonder")
        contentItem: Label {
            Accessible.ignored: true
            text: "note_add"
            font.family: "Material Icons"
            font.pixelSize: 26
            color: Theme.onColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: width / 2
            color: fab.down ? Theme.darkCardPressed : Theme.darkCard
            border.color: Theme.onColor
            border.width: 2
        }
        onClicked: dashboard.openIlanGonder()
    }
}
