import QtQuick
import Kalvena

// The edit dialog, "Düzenle", on a copy of the card's record.
CarDialogFrame {
    id: dialog
    objectName: "editCarDialogBox"
    property var arac
    saveIcon: "edit"
    form: EditCarDialogBoxState { objectName: "editCarState"; arac: dialog.arac }
}
