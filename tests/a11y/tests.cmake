# The app's accessibility tree read over the real AT-SPI bus, screen by screen. It drives the app
# through an X display, so it runs only where the tests have one (KALVENA_TEST_QPA=xcb) and reports
# itself skipped elsewhere. One tree walk at a time: it starts the session's accessibility bus. About
# half a minute; the time limit leaves room for the sanitizer build under load.
add_test(NAME accessible_tree
    COMMAND ${kalvena_test_wrapper} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/a11y/accessible_tree.py
        $<TARGET_FILE:kalvena> $<TARGET_FILE:kalvena-devserver> ${CMAKE_BINARY_DIR}/test-certs ${PROJECT_SOURCE_DIR})
set_tests_properties(accessible_tree PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
    FIXTURES_REQUIRED test_certs RESOURCE_LOCK accessibility_bus)
# Signing in writes the user into the session's key store, where the app's own runs in other tests
# read it (and where the due check writes its own): one of them at a time.
set_property(TEST accessible_tree tst_check_due tst_single_instance APPEND PROPERTY RESOURCE_LOCK kalvena_key_store)
if(NOT KALVENA_TEST_QPA STREQUAL "xcb")
    set_property(TEST accessible_tree PROPERTY ENVIRONMENT_MODIFICATION DISPLAY=unset:)
endif()
