# calculators: tests of this feature area
kalvena_test(tst_hesaplama pages/tst_hesaplama.cpp)
kalvena_test(tst_sinir_deger pages/tst_sinir_deger.cpp)
kalvena_test(tst_yakit_hesaplama pages/tst_yakit_hesaplama.cpp)
kalvena_test(tst_calculator pages/tst_calculator.cpp)
kalvena_test(tst_calculator_views pages/tst_calculator_views.cpp)
kalvena_test(tst_custom_dialog_box components/tst_custom_dialog_box.cpp)
