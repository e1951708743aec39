# Tenders by province and date range, tracked in the agenda.
kalvena_feature(tenders
    SOURCES
        Ihale.cpp Ihale.h
        IhalelerService.cpp IhalelerService.h
        IhalelerPageState.cpp IhalelerPageState.h
        tender_export.cpp tender_export.h
    QML
        BeveledCard.qml
        IhaleKarti.qml
        IhalelerPage.qml
    SCREENS IhalelerPage
)
