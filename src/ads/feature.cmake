# Classified ads: records, service, the board, owner contact, posting and the user's own ads.
kalvena_feature(ads
    SOURCES
        Ilanlar.cpp Ilanlar.h
        ItemDetails.cpp ItemDetails.h
        IlanlarService.cpp IlanlarService.h
        contact_links.cpp contact_links.h
        ItemDetailsDialogBoxState.cpp ItemDetailsDialogBoxState.h
        ilan_rows.cpp ilan_rows.h
        IlanlarimListPageState.cpp IlanlarimListPageState.h
        IlanGonderPageState.cpp IlanGonderPageState.h
        IlanPageState.cpp IlanPageState.h
    QML
        ItemDetailsDialogBox.qml
        ContactCard.qml
        CircleButton.qml
        SegmentedToggle.qml
        IlanlarListTileCard.qml
        IlanlarimListPage.qml
        IlanGonderPage.qml
        DescriptionField.qml
        IlanPage.qml
        BoardHeader.qml
        IlanCard.qml
        PlaceButtons.qml
    SCREENS ItemDetailsDialogBox IlanlarimListPage IlanGonderPage IlanPage
)

# The owners' names are written in Pacifico (SIL OFL 1.1, fonts/Pacifico.LICENSE).
set_source_files_properties(ads/fonts/Pacifico-Regular.ttf PROPERTIES QT_RESOURCE_ALIAS "fonts/Pacifico-Regular.ttf")
qt_add_resources(kalvena_core "ads_fonts"
    PREFIX "/"
    FILES ads/fonts/Pacifico-Regular.ttf
)
