# Calculators: route cost, tender limit value, fuel cost per km, plain calculator.
kalvena_feature(calculators
    SOURCES
        decimal_parse.cpp decimal_parse.h
        hesaplama_calc.cpp hesaplama_calc.h
        HesaplamaPageState.cpp HesaplamaPageState.h
        hesap_adimi.cpp hesap_adimi.h
        sinir_deger_calc.cpp sinir_deger_calc.h
        ObservableText.cpp ObservableText.h
        DynamicFieldsBloc.cpp DynamicFieldsBloc.h
        DynamicFieldsPageState.cpp DynamicFieldsPageState.h
        YakitHesaplamaPageState.cpp YakitHesaplamaPageState.h
        expression_eval.cpp expression_eval.h
        CalculatorPageState.cpp CalculatorPageState.h
    QML
        HesaplamaPage.qml
        HesaplamaLeftPane.qml
        DynamicFieldsPage.qml
        YakitHesaplamaPage.qml
        CalculatorPage.qml
        CalcTitleBar.qml
        FieldsWidget.qml
        HesapPaneli.qml
        MyButton.qml
        MaliyetSummaryCard.qml
        MaliyetResultCard.qml
        MaliyetField.qml
        MaliyetPicker.qml
    SCREENS HesaplamaPage DynamicFieldsPage YakitHesaplamaPage CalculatorPage
)
