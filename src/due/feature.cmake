# Due dates: the vehicles' and the agenda's dates in one list, the dashboard's line about them,
# and the reminders of them on the desktop.
kalvena_feature(due
    SOURCES
        due_dates.cpp due_dates.h
        reminders.cpp reminders.h
        calendar_file.cpp calendar_file.h
        due_upkeep.cpp due_upkeep.h
        check_due.cpp check_due.h
        daily_check.cpp daily_check.h
        ReminderSettings.cpp ReminderSettings.h
        DesktopNotifier.cpp DesktopNotifier.h
        DueReminder.cpp DueReminder.h
        DueSources.cpp DueSources.h
        YaklasanTarihlerPageState.cpp YaklasanTarihlerPageState.h
        DueStripState.cpp DueStripState.h
        HatirlatmaAyarlariPageState.cpp HatirlatmaAyarlariPageState.h
    QML
        YaklasanTarihlerPage.qml
        DueRow.qml
        DueStrip.qml
        HatirlatmaAyarlariPage.qml
    SCREENS YaklasanTarihlerPage HatirlatmaAyarlariPage
)

# Reminders go through the desktop's notification service on the session bus.
if(UNIX AND NOT APPLE)
    find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
    target_link_libraries(kalvena_core PUBLIC Qt6::DBus)
endif()

# Calendar files are written by libical, the library calendar programs read them with.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
target_link_libraries(kalvena_core PUBLIC PkgConfig::LIBICAL)
