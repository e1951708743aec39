kalvena_test(tst_home shell/tst_home.cpp shell/shell_helpers.h)
kalvena_test(tst_dashboard shell/tst_dashboard.cpp shell/shell_helpers.h)
kalvena_test(tst_about shell/tst_about.cpp shell/shell_helpers.h)
kalvena_test(tst_wide_window shell/tst_wide_window.cpp shell/shell_helpers.h vehicles/vehicle_fixtures.h news/wp_fixtures.h)
# The same window at the scale factors of high-density screens.
foreach(factor 1.25 1.5 2)
    add_test(NAME tst_wide_window_x${factor} COMMAND ${kalvena_test_wrapper} $<TARGET_FILE:tst_wide_window> sharpAtScale)
    set_tests_properties(tst_wide_window_x${factor} PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED "test_certs;test_settings"
        ENVIRONMENT "QT_QPA_PLATFORM=${KALVENA_TEST_QPA};QT_SCALE_FACTOR=${factor};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-settings/tst_wide_window_x${factor}")
endforeach()
kalvena_test(tst_dark_views shell/tst_dark_views.cpp shell/shell_helpers.h due/due_fixtures.h news/wp_fixtures.h)
