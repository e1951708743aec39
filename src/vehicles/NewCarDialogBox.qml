import QtQuick
import Kalvena

// The add dialog, "Araç Ekle".
CarDialogFrame {
    objectName: "newCarDialogBox"
    saveIcon: "add"
    form: NewCarDialogBoxState { objectName: "newCarState" }
}
