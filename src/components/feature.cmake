# Pieces that more than one feature uses.
set_source_files_properties(components/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
kalvena_feature(components
    SOURCES
        text_forms.cpp text_forms.h
        PagedListModel.cpp PagedListModel.h
        RowModel.cpp RowModel.h
        KeptNotice.cpp KeptNotice.h
        RowFilter.cpp RowFilter.h
        pickers.h
        CalendarState.cpp CalendarState.h
        TimePickerState.cpp TimePickerState.h
    QML
        Theme.qml
        CalendarDay.qml
        CardShadow.qml
        Scrim.qml
        CardGrid.qml
        CalendarDialog.qml
        DatePickerDialog.qml
        DateRangePickerDialog.qml
        TimePickerDialog.qml
        TimeWheel.qml
        CircleImage.qml
        ConfirmDialog.qml
        CustomDialogBox.qml
        IconButton.qml
        KeptBanner.qml
        CardButton.qml
        TextLink.qml
        FindBar.qml
        ProgressHUD.qml
    SCREENS ConfirmDialog DatePickerDialog DateRangePickerDialog TimePickerDialog
)
