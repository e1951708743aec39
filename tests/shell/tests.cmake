kalvena_test(tst_home shell/tst_home.cpp shell/shell_helpers.h)
kalvena_test(tst_dashboard shell/tst_dashboard.cpp shell/shell_helpers.h)
kalvena_test(tst_about shell/tst_about.cpp shell/shell_helpers.h)
kalvena_test(tst_wide_window shell/tst_wide_window.cpp shell/shell_helpers.h vehicles/vehicle_fixtures.h news/wp_fixtures.h)
