kalvena_test(tst_local_store store/tst_local_store.cpp store/store_test_support.h)

# Keeps answers until it is killed: the kill test's child.
qt_add_executable(store_writer store/store_writer.cpp store/writer_answers.h)
target_link_libraries(store_writer PRIVATE kalvena_core)
target_include_directories(store_writer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
kalvena_warnings(store_writer)

kalvena_test(tst_store_failures store/tst_store_failures.cpp store/store_test_support.h store/writer_answers.h)
target_compile_definitions(tst_store_failures PRIVATE KALVENA_STORE_WRITER="$<TARGET_FILE:store_writer>")
add_dependencies(tst_store_failures store_writer)
