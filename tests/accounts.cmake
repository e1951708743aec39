# Accounts: the mobile API convention, login, sign-up and profile.
kalvena_test(tst_mobile_api network/tst_mobile_api.cpp)
kalvena_test(tst_account_states pages/tst_account_states.cpp)
kalvena_test(tst_account_views pages/tst_account_views.cpp)
