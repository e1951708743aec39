import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kalvena

// The news home: both tabs are built at once and kept while switching; an icon-only bottom bar.
Page {
    id: page
    objectName: "haberDuyuru"
    Accessible.name: qsTr("Haber/Duyuru")
    background: Rectangle { color: Theme.feedBackground }

    HaberDuyuruState { id: tabs }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        HomeTab { objectName: "homeTab" }
        CategoriesTab { objectName: "categoriesTab" }
    }

    footer: ToolBar {
        height: 56
        Material.background: Theme.cardBackground
        Material.elevation: 8

        RowLayout {
            anchors.fill: parent
            spacing: 0
            Repeater {
                model: [ { icon: "home", name: "homeTabButton" }, { icon: "category", name: "categoriesTabButton" } ]
                IconButton {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    iconName: modelData.icon
                    iconSize: 26
                    iconColor: tabs.currentIndex === index ? page.Material.primary : Theme.textTab
                    onClicked: tabs.currentIndex = index
                }
            }
        }
    }
}
