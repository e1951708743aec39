# The main shell: drawer, dashboard, about page.
kalvena_feature(shell
    SOURCES
        ShellScreens.cpp ShellScreens.h
        DrawerItem.h
        HomeState.cpp HomeState.h
        HomePageState.cpp HomePageState.h
        AboutState.cpp AboutState.h
    QML
        Home.qml
        HomePage.qml
        About.qml
        ChoiceRow.qml
        LanguageChoice.qml
        ThemeChoice.qml
        PlaceholderPage.qml
        DrawerItemRow.qml
        DrawerMenu.qml
        DashboardTile.qml
        TileWrap.qml
        NotchedBar.qml
        InfoCard.qml
    SCREENS Home HomePage About PlaceholderPage
)
