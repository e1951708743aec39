kalvena_test(tst_home shell/tst_home.cpp shell/shell_helpers.h)
kalvena_test(tst_dashboard shell/tst_dashboard.cpp shell/shell_helpers.h)
kalvena_test(tst_about shell/tst_about.cpp shell/shell_helpers.h)
