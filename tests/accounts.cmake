# Accounts: the mobile API convention, login, sign-up and profile.
kalvena_test(tst_mobile_api network/tst_mobile_api.cpp)
kalvena_test(tst_account_states pages/tst_account_states.cpp)
kalvena_test(tst_account_views pages/tst_account_views.cpp)
kalvena_test(tst_devserver_accounts e2e/tst_devserver_accounts.cpp)
target_compile_definitions(tst_devserver_accounts PRIVATE KALVENA_DEVSERVER="$<TARGET_FILE:kalvena-devserver>")
add_dependencies(tst_devserver_accounts kalvena-devserver)
