# Pieces that more than one feature uses.
kalvena_feature(components
    SOURCES
        text_forms.cpp text_forms.h
        PagedListModel.cpp PagedListModel.h
    QML
        CircleImage.qml
        ConfirmDialog.qml
        CustomDialogBox.qml
        IconButton.qml
        ProgressHUD.qml
    SCREENS ConfirmDialog
)
