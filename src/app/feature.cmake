# The application: composition root, settings, start-up, navigation, message bars, the window.
kalvena_feature(app
    SOURCES
        App.cpp App.h
        Services.h
        Settings.cpp Settings.h
        Startup.cpp Startup.h
        Language.cpp Language.h
        ThemeSetting.cpp ThemeSetting.h
        choice_setting.h
        Navigator.cpp Navigator.h
        ModalRequest.cpp ModalRequest.h
        SaveFileChooser.cpp SaveFileChooser.h
        ScreenRegistry.cpp ScreenRegistry.h
        MessageBar.cpp MessageBar.h
        UrlLauncher.cpp UrlLauncher.h
        SingleInstance.cpp SingleInstance.h
        WindowPlacement.cpp WindowPlacement.h
        MyAppState.cpp MyAppState.h
    QML
        Main.qml
        MyApp.qml
        MessageBarHost.qml
        ModalHost.qml
        ShortcutSheet.qml
        animations/FadeRoute.qml
        animations/StandardRoute.qml
        animations/FadeAnimation.qml
)
