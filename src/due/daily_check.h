#pragma once

#include <QString>

// The daily reminder check while the app is not open: a systemd user timer (daily, catching up a
// missed day) that runs `kalvena --check-due`, or, where no systemd user instance runs, an XDG
// autostart entry that runs it at each login. Installed and removed only from the settings
// screen; the packaged app installs neither.
namespace DailyCheck {

inline constexpr auto serviceName = "kalvena-check-due.service";
inline constexpr auto timerName = "kalvena-check-due.timer";
inline constexpr auto autostartName = "kalvena-check-due.desktop";

QString serviceUnit(const QString& program);
QString timerUnit();
QString autostartEntry(const QString& program);

// Where they go: <config>/systemd/user/ and <config>/autostart/.
QString systemdUserFolder();
QString autostartFolder();

// Whether this session has a systemd user instance to give the timer to.
bool systemdUserInstanceRuns();

// Installs the timer (or the autostart entry) for `program`; false when that failed.
bool install(const QString& program);
// Removes whichever of them is installed.
bool remove();
bool installed();

} // namespace DailyCheck
