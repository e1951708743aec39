# calculators: route cost, tender limit value, fuel cost per km, plain calculator
target_sources(kalvena_core PRIVATE
    pages/decimal_parse.cpp pages/decimal_parse.h
    pages/hesaplama_calc.cpp pages/hesaplama_calc.h
    pages/HesaplamaPageState.cpp pages/HesaplamaPageState.h
    pages/sinir_deger_calc.cpp pages/sinir_deger_calc.h
    pages/ObservableText.cpp pages/ObservableText.h
    pages/DynamicFieldsBloc.cpp pages/DynamicFieldsBloc.h
    pages/DynamicFieldsPageState.cpp pages/DynamicFieldsPageState.h
    pages/YakitHesaplamaPageState.cpp pages/YakitHesaplamaPageState.h
    pages/expression_eval.cpp pages/expression_eval.h
    pages/CalculatorPageState.cpp pages/CalculatorPageState.h
)

qt_target_qml_sources(kalvena_core QML_FILES
    pages/HesaplamaPage.qml
    pages/HesaplamaLeftPane.qml
    pages/DynamicFieldsPage.qml
    pages/YakitHesaplamaPage.qml
    pages/CalculatorPage.qml
    components/CalcTitleBar.qml
    components/CustomDialogBox.qml
    components/FieldsWidget.qml
    components/MyButton.qml
    components/MaliyetSummaryCard.qml
    components/MaliyetResultCard.qml
    components/MaliyetField.qml
    components/MaliyetPicker.qml
)
