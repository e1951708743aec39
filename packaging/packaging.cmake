# Installation and the Debian package. Everything the app needs (QML, pictures, fonts, the data set)
# is embedded in the executable; on Linux the desktop entry, the AppStream metainfo and the icons
# come along.
include(GNUInstallDirs)

install(TARGETS kalvena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(linux_dir ${CMAKE_CURRENT_LIST_DIR}/linux)
    install(FILES ${linux_dir}/tr.com.kalvena.app.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${linux_dir}/tr.com.kalvena.app.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${linux_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(CPACK_PACKAGE_NAME kalvena)
set(CPACK_PACKAGE_VENDOR "Kalvena")
set(CPACK_PACKAGE_CONTACT "Kalvena <${KALVENA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Everyday tools for school-transport operators")
set(CPACK_PACKAGE_DESCRIPTION "Fuel prices, tenders with an agenda, a vehicle register, a classified-ads board,
calculators and news for operators of school-transport vehicles. The application is in Turkish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KALVENA_WEB_HOST}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Libraries the executable links are found by dpkg-shlibdeps; the QML modules, the platform plugins,
# the SQLite driver of Qt SQL and the toolkit's translations are loaded at run time, so they are
# listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qt5compat-graphicaleffects, \
qml6-module-qtcharts, \
qt6-qpa-plugins, qt6-translations-l10n, libqt6sql6-sqlite")
# The signed-in user is kept in a Secret Service key store.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager | keepassxc, qt6-wayland")
include(CPack)
