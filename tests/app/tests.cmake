kalvena_test(tst_startup app/tst_startup.cpp)
kalvena_test(tst_startup_views app/tst_startup_views.cpp)
kalvena_test(tst_navigator app/tst_navigator.cpp)
kalvena_test(tst_url_launcher app/tst_url_launcher.cpp)
