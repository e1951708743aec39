# Accounts: login, sign-up and profile.
kalvena_feature(accounts
    SOURCES
        AuthService.cpp AuthService.h
        phone_mask.cpp phone_mask.h
        LoginPageState.cpp LoginPageState.h
        SignupPageState.cpp SignupPageState.h
        ProfilePageState.cpp ProfilePageState.h
    QML
        LoginPage.qml
        SignupPage.qml
        ProfilePage.qml
        FormField.qml
        SignupHeader.qml
        BandButton.qml
    SCREENS LoginPage SignupPage ProfilePage
)
