import Kalvena

// The district picker: the names as the caller sorted them (code-unit order).
NameListPopup {
    objectName: "ilceSecmeSayfasi"
    title: qsTr("İlçe Seciniz")
}
