kalvena_test(tst_records session/tst_records.cpp)
kalvena_test(tst_storage session/tst_storage.cpp)
# Without a session bus there is no key store: nothing may be written anywhere.
kalvena_test(tst_storage_without_keyring session/tst_storage_without_keyring.cpp)
set_property(TEST tst_storage_without_keyring APPEND PROPERTY ENVIRONMENT
    QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kalvena-no-bus)
