# Accounts: the mobile API convention, login, sign-up and profile.
target_sources(kalvena_core PRIVATE
    network/api_errors.h
    network/body_text.cpp network/body_text.h
    network/MobileApi.cpp network/MobileApi.h
    network/AuthService.cpp network/AuthService.h
)
target_sources(kalvena_core PRIVATE
    services/push_token.h
    utils/phone_mask.cpp utils/phone_mask.h
    pages/LoginPageState.cpp pages/LoginPageState.h
    pages/SignupPageState.cpp pages/SignupPageState.h
    pages/ProfilePageState.cpp pages/ProfilePageState.h
)
qt_target_qml_sources(kalvena_core QML_FILES
    pages/LoginPage.qml
    pages/SignupPage.qml
    pages/ProfilePage.qml
    components/ProgressHUD.qml
    components/FadeAnimation.qml
    components/FormField.qml
    components/SignupHeader.qml
    components/CircleImage.qml
    components/BandButton.qml
)
