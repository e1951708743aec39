kalvena_test(tst_fuel fuel/tst_fuel.cpp)
