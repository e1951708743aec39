# Handing out a screen's numbers as files: spreadsheets through libxlsxwriter, printable reports
# through Qt's PDF writer, both written beside the target and renamed into place.
kalvena_feature(export
    SOURCES
        export_table.cpp export_table.h
        xlsx_writer.cpp xlsx_writer.h
        pdf_report.cpp pdf_report.h
        file_in_place.cpp file_in_place.h
        FileExport.cpp FileExport.h
)

# libxlsxwriter: pkg-config where the system has it (Debian's libxlsxwriter-dev), else its CMake
# package (vcpkg). GLOBAL: the tests link the core library in another folder.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(xlsxwriter QUIET IMPORTED_TARGET GLOBAL xlsxwriter)
endif()
if(TARGET PkgConfig::xlsxwriter)
    target_link_libraries(kalvena_core PRIVATE PkgConfig::xlsxwriter)
else()
    find_package(xlsxwriter CONFIG REQUIRED)
    target_link_libraries(kalvena_core PRIVATE xlsxwriter::xlsxwriter)
endif()

# The report is set in Source Sans Pro (SIL OFL 1.1, fonts/SourceSansPro.LICENSE), embedded so
# that the PDF needs no installed font.
set_source_files_properties(export/fonts/SourceSansPro-Regular.ttf PROPERTIES QT_RESOURCE_ALIAS "fonts/SourceSansPro-Regular.ttf")
set_source_files_properties(export/fonts/SourceSansPro-Bold.ttf PROPERTIES QT_RESOURCE_ALIAS "fonts/SourceSansPro-Bold.ttf")
qt_add_resources(kalvena_core "export_fonts"
    PREFIX "/"
    FILES export/fonts/SourceSansPro-Regular.ttf export/fonts/SourceSansPro-Bold.ttf
)
