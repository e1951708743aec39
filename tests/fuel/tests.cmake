kalvena_test(tst_fuel fuel/tst_fuel.cpp)
kalvena_test(tst_fuel_views fuel/tst_fuel_views.cpp)
kalvena_test(tst_fiyat_grafigi fuel/tst_fiyat_grafigi.cpp)
