kalvena_test(tst_language i18n/tst_language.cpp)
kalvena_test(tst_english_views i18n/tst_english_views.cpp due/due_fixtures.h)
# Qt reads the UI language from LANG itself: no system locale of that name needs to be installed.
# Empty values clear what would take precedence over LANG.
set_property(TEST tst_english_views APPEND PROPERTY ENVIRONMENT
    LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=)
add_test(NAME i18n_catalogue
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/i18n/check-catalogue $<TARGET_FILE:Qt6::lupdate> ${PROJECT_SOURCE_DIR})
