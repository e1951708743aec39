kalvena_test(tst_fuel fuel/tst_fuel.cpp)
kalvena_test(tst_fuel_views fuel/tst_fuel_views.cpp)
