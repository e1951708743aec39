# The user's agenda of tracked tenders, counted down in days.
kalvena_feature(agenda
    SOURCES
        Ajandam.cpp Ajandam.h
        AjandamService.cpp AjandamService.h
        AjandamListPageState.cpp AjandamListPageState.h
        tender_changes.cpp tender_changes.h
    QML
        AjandamListPage.qml
        AjandamListTileCard.qml
    SCREENS AjandamListPage
)
