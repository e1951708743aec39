kalvena_test(tst_location location/tst_location.cpp)
kalvena_test(tst_location_views location/tst_location_views.cpp)
