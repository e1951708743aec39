# The installed app and the Debian package.
add_test(NAME install_check COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_install.sh ${CMAKE_BINARY_DIR})
add_test(NAME package_deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_deb.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_check package_deb PROPERTIES TIMEOUT 300 RESOURCE_LOCK install_tree)
