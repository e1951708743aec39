kalvena_test(tst_mobile_api network/tst_mobile_api.cpp)
