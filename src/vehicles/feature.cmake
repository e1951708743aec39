# Vehicles: the register of the user's vehicles, its list page and the add and edit dialogs.
kalvena_feature(vehicles
    SOURCES
        Araclarim.cpp Araclarim.h
        ChildrenService.cpp ChildrenService.h
        write_answer.h
        vehicle_card.cpp vehicle_card.h
        vehicle_export.cpp vehicle_export.h
        AraclarimListPageState.cpp AraclarimListPageState.h
        CarDialogState.cpp CarDialogState.h
        NewCarDialogBoxState.cpp NewCarDialogBoxState.h
        EditCarDialogBoxState.cpp EditCarDialogBoxState.h
    QML
        AraclarimListPage.qml
        ListTileCard.qml
        NoticeCard.qml
        CarDialogFrame.qml
        CarForm.qml
        CarTextField.qml
        DateTile.qml
        NewCarDialogBox.qml
        EditCarDialogBox.qml
        ExportButton.qml
    SCREENS AraclarimListPage NewCarDialogBox EditCarDialogBox
)
