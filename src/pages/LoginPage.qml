import QtQuick
import QtQuick.Controls

Page {
    objectName: "loginPage"
    title: "Giriş"
    Label { anchors.centerIn: parent; text: "Giriş"; textFormat: Text.PlainText; font.pixelSize: 24 }
}
