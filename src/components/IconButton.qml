import QtQuick
import QtQuick.Controls
import Kalvena

// A flat button showing one Material Icons glyph. Give it an Accessible.name: the glyph's own
// text is a ligature name ("menu"), left out of the accessibility tree.
ToolButton {
    id: button
    property string iconName
    property color iconColor: Theme.onColor
    property int iconSize: 24

    // What a screen reader says when the button is not named where it is used.
    readonly property var spokenNames: ({
        "arrow_back": qsTr("Geri"), "close": qsTr("Kapat"), "edit": qsTr("Düzenle"), "delete": qsTr("Sil"),
        "content_copy": qsTr("Kopyala"), "article": qsTr("Açıklama"), "chevron_left": qsTr("Önceki"),
        "chevron_right": qsTr("Sonraki"), "call": qsTr("Ara"), "send": qsTr("Gönder"), "home": qsTr("Anasayfa"),
        "category": qsTr("Kategoriler"), "notifications": qsTr("Hatırlatma Ayarları")
    })
    Accessible.name: spokenNames[iconName] || ""

    contentItem: Label {
        Accessible.ignored: true
        text: button.iconName
        font.family: "Material Icons"
        font.pixelSize: button.iconSize
        color: button.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
