# Accounts: the mobile API convention, login, sign-up and profile.
target_sources(kalvena_core PRIVATE
    network/api_errors.h
    network/body_text.cpp network/body_text.h
    network/MobileApi.cpp network/MobileApi.h
    network/AuthService.cpp network/AuthService.h
)
