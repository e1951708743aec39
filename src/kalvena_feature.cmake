# kalvena_feature(<folder> [SOURCES ...] [QML ...] [SCREENS ...])
#   SOURCES  C++ files of the feature, relative to its folder
#   QML      QML files of the feature (screens and their pieces)
#   SCREENS  the QML types among them that Navigator can open; each lands in the screen registry
#            and gets a constant in the generated app/Screens.h (Screens::AkaryakitPage)
function(kalvena_feature folder)
    cmake_parse_arguments(F "" "" "SOURCES;QML;SCREENS" ${ARGN})
    list(TRANSFORM F_SOURCES PREPEND "${folder}/")
    list(TRANSFORM F_QML PREPEND "${folder}/")
    if(F_SOURCES)
        target_sources(kalvena_core PRIVATE ${F_SOURCES})
    endif()
    if(F_QML)
        qt_target_qml_sources(kalvena_core QML_FILES ${F_QML})
    endif()
    # Qt's type registrar includes QML_ELEMENT headers by their bare file name.
    target_include_directories(kalvena_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    foreach(screen IN LISTS F_SCREENS)
        if(NOT "${folder}/${screen}.qml" IN_LIST F_QML)
            message(FATAL_ERROR "Screen ${screen} is not among the QML files of ${folder}")
        endif()
        set_property(GLOBAL APPEND PROPERTY KALVENA_SCREENS "${screen}=${folder}")
    endforeach()
endfunction()

# Writes the screen table (name -> folder) and the Screens:: constants from every feature's SCREENS.
function(kalvena_write_screen_table)
    get_property(screens GLOBAL PROPERTY KALVENA_SCREENS)
    set(rows "")
    set(names "")
    foreach(entry IN LISTS screens)
        string(REPLACE "=" ";" pair "${entry}")
        list(GET pair 0 name)
        list(GET pair 1 folder)
        string(APPEND rows "        { QStringLiteral(\"${name}\"), QStringLiteral(\"${folder}\") },\n")
        string(APPEND names "inline const QString ${name} = QStringLiteral(\"${name}\");\n")
    endforeach()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/generated/app)
    file(CONFIGURE OUTPUT ${dir}/Screens.h CONTENT "// Generated from the SCREENS of each feature.cmake.
#pragma once

#include <QString>

namespace Screens {
${names}} // namespace Screens
")
    file(CONFIGURE OUTPUT ${dir}/screen_table.cpp CONTENT "// Generated from the SCREENS of each feature.cmake.
#include \"app/ScreenRegistry.h\"

const QList<ScreenRegistry::Entry>& ScreenRegistry::table()
{
    static const QList<Entry> entries {
${rows}    };
    return entries;
}
")
    target_sources(kalvena_core PRIVATE ${dir}/Screens.h ${dir}/screen_table.cpp)
endfunction()
