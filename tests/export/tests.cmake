# Exports, read back with independent readers (openpyxl, poppler).
kalvena_test(tst_exports export/tst_exports.cpp export/export_readers.h vehicles/vehicle_fixtures.h)
target_compile_definitions(tst_exports PRIVATE KALVENA_EXPORT_READER="${CMAKE_CURRENT_SOURCE_DIR}/export/read_xlsx.py")
kalvena_test(tst_export_views export/tst_export_views.cpp export/export_readers.h vehicles/vehicle_fixtures.h)
target_compile_definitions(tst_export_views PRIVATE KALVENA_EXPORT_READER="${CMAKE_CURRENT_SOURCE_DIR}/export/read_xlsx.py")
