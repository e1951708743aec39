# The province and district data set, its two pickers and the selection flow that screens share.
kalvena_feature(location
    SOURCES
        Il.cpp Il.h
        IlIlceSecimi.cpp IlIlceSecimi.h
    QML
        NameListPopup.qml
        IlSecimiSayfasi.qml
        IlceSecmeSayfasi.qml
    SCREENS IlSecimiSayfasi IlceSecmeSayfasi
)
