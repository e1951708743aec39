# Accounts: the mobile API convention, login, sign-up and profile.
kalvena_test(tst_mobile_api network/tst_mobile_api.cpp)
