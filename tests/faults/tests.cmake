kalvena_test(tst_screen_faults faults/tst_screen_faults.cpp)
kalvena_test(tst_fault_views faults/tst_fault_views.cpp)
kalvena_test(tst_slow_drip faults/tst_slow_drip.cpp)
