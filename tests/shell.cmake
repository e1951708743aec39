# shell: tests of the main shell, the dashboard and the about page
kalvena_test(tst_home pages/tst_home.cpp pages/shell_helpers.h)
kalvena_test(tst_dashboard pages/tst_dashboard.cpp pages/shell_helpers.h)
kalvena_test(tst_about pages/tst_about.cpp pages/shell_helpers.h)
