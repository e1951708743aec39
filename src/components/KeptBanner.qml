import QtQuick
import QtQuick.Controls
import Kalvena

// The line over a list whose rows came from the local store: their time while the fresh answer
// is on its way, an offline banner with a retry once the fetch failed.
Rectangle {
    id: banner
    required property KeptNotice notice
    signal retry()

    objectName: "keptBanner"
    // Read out as one notice; the retry button is a control of its own.
    Accessible.role: Accessible.StaticText
    Accessible.name: notice.text
    visible: notice.shown
    implicitHeight: visible ? row.implicitHeight + 12 : 0
    color: notice.offline ? Theme.offlineBanner : "transparent"

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        spacing: 8

        Label {
            objectName: "keptText"
            width: parent.width - (retryButton.visible ? retryButton.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: banner.notice.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: banner.notice.offline ? 13 : 12
            color: banner.notice.offline ? Theme.offlineBannerText : Theme.textSecondary
        }
        Button {
            id: retryButton
            objectName: "keptRetry"
            visible: banner.notice.offline
            flat: true
            text: qsTr("Yeniden Dene")
            font.capitalization: Font.MixedCase
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: text
            onClicked: banner.retry()
        }
    }
}
