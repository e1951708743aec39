import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kalvena

// The multi-line "Açıklama" field: at least six lines high, growing with the text up to 500.
ColumnLayout {
    id: field
    property string error: ""
    signal edited(string text)
    spacing: 0

    Label {
        text: qsTr("Açıklama")
        color: field.error ? Theme.error : Theme.textLabel
        font.pixelSize: 12
    }
    TextArea {
        id: area
        objectName: "mesajInput"
        Layout.fillWidth: true
        readonly property real lineHeight: fontMetrics.lineSpacing
        Layout.preferredHeight: Math.min(Math.max(implicitHeight, lineHeight * 6 + topPadding + bottomPadding),
            lineHeight * 500 + topPadding + bottomPadding)
        placeholderText: qsTr("Bakımda Su işlemler yapıldı. vs")
        wrapMode: TextArea.Wrap
        selectByMouse: true
        onTextChanged: field.edited(text)
        FontMetrics { id: fontMetrics; font: area.font }
        // Tab moves on to the next control, as from the other fields.
        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        Accessible.name: qsTr("Açıklama")
    }
    Label {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: field.error !== ""
        text: field.error
        color: Theme.error
        font.pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
