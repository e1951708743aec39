# Fuel prices by province, district and date range.
kalvena_feature(fuel
    SOURCES
        Akaryakit.cpp Akaryakit.h
        AkaryakitService.cpp AkaryakitService.h
        AkaryakitPageState.cpp AkaryakitPageState.h
        TarihAraligi.cpp TarihAraligi.h
        fiyat_grafigi.cpp fiyat_grafigi.h
        FiyatGrafigiState.cpp FiyatGrafigiState.h
        WrapPanel.cpp WrapPanel.h
        fuel_export.cpp fuel_export.h
    QML
        AkaryakitPage.qml
        ControlPanel.qml
        FiyatSatiri.qml
        FiyatGrafigi.qml
        EnUcuzListesi.qml
        NoRecordsCard.qml
        PanelButton.qml
    SCREENS AkaryakitPage
)
