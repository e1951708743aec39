import Kalvena

// The province picker: the names in the order given.
NameListPopup {
    objectName: "ilSecimiSayfasi"
    title: qsTr("İl Seciniz")
}
