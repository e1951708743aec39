# shell: the main shell, its drawer, the dashboard, the about page and the yes/no dialog
target_sources(kalvena_core PRIVATE
    pages/ShellScreens.cpp pages/ShellScreens.h
    pages/DrawerItem.h
    pages/HomeState.cpp pages/HomeState.h
    pages/HomePageState.cpp pages/HomePageState.h
    pages/AboutState.cpp pages/AboutState.h
)

qt_target_qml_sources(kalvena_core QML_FILES
    pages/Home.qml
    pages/HomePage.qml
    pages/About.qml
    pages/PlaceholderPage.qml
    components/DrawerItemRow.qml
    components/IconButton.qml
    components/DashboardTile.qml
    components/TileWrap.qml
    components/NotchedBar.qml
    components/InfoCard.qml
    components/ConfirmDialogHost.qml
)
