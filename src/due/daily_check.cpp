/*
 * Sets up and tears down the daily run of the program with --check-due outside the app: a systemd
 * user timer with its service where a user manager runs, otherwise an XDG autostart desktop entry.
 * The unit and entry texts are built from the program path and written with CalendarFile::save.
 * For the timer, systemd is then told through systemctl --user. installed() and remove() look only
 * at which files exist, so they find either kind whichever way it was set up.
 */
#include "due/daily_check.h"

#include "due/calendar_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace DailyCheck {

namespace {

    // A command line word as both systemd and desktop entries read it: in double quotes, with
    // the characters they treat specially escaped, and % doubled.
    QString quoted(const QString& word)
    {
        // Backslashes are doubled first, because escaping the quote or the dollar first would add
        // backslashes that this step would then double again. A path such as /opt/a b/x%y comes
        // out as "/opt/a b/x%%y".
        QString q = word;
        q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        q.replace(QLatin1Char('$'), QStringLiteral("\\$"));
        q.replace(QLatin1Char('`'), QStringLiteral("\\`"));
        q.replace(QLatin1Char('%'), QStringLiteral("%%"));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }

    QString path(const QString& folder, const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); }

    // Runs systemctl --user with the given arguments and waits at most 30 seconds. A program that
    // fails to start, times out, crashes or exits non-zero gives false.
    bool systemctl(const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral("systemctl"), QStringList { QStringLiteral("--user") } + arguments);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

} // namespace

QString serviceUnit(const QString& program)
{
    return QStringLiteral("[Unit]\n"
                          "Description=Kalvena: yaklaşan tarihlerin denetimi\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=%1 --check-due\n")
        .arg(quoted(program));
}

QString timerUnit()
{
    // OnCalendar=daily fires once a day. Persistent=true runs a missed firing at the next start of
    // the user manager. RandomizedDelaySec spreads the start over up to ten minutes.
    return QStringLiteral("[Unit]\n"
                          "Description=Kalvena: günlük tarih denetimi\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=daily\n"
                          "Persistent=true\n"
                          "RandomizedDelaySec=10min\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n");
}

QString autostartEntry(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kalvena tarih denetimi\n"
                          "Comment=Yaklaşan tarihleri hatırlatır\n"
                          "Exec=%1 --check-due\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quoted(program));
}

QString systemdUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

bool systemdUserInstanceRuns()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The user manager keeps its private socket under the runtime folder, so the socket's presence
    // tells that a systemd user instance runs in this session.
    return !runtime.isEmpty() && QFile::exists(runtime + QStringLiteral("/systemd/private"));
}

bool install(const QString& program)
{
    if (systemdUserInstanceRuns()) {
        // The unit files must be on disk before daemon-reload so that systemd reads them. enable
        // --now then links the timer under timers.target, as its [Install] section says, and
        // starts it at once. A failed save returns before any systemctl call.
        QDir().mkpath(systemdUserFolder());
        if (!CalendarFile::save(path(systemdUserFolder(), serviceName), serviceUnit(program).toUtf8())
            || !CalendarFile::save(path(systemdUserFolder(), timerName), timerUnit().toUtf8()))
            return false;
        return systemctl({ QStringLiteral("daemon-reload") })
            && systemctl({ QStringLiteral("enable"), QStringLiteral("--now"), QLatin1String(timerName) });
    }
    // Without a user manager only the autostart entry is written, and the check then runs at each
    // login.
    return CalendarFile::save(path(autostartFolder(), autostartName), autostartEntry(program).toUtf8());
}

bool remove()
{
    bool ok = true;
    if (QFile::exists(path(systemdUserFolder(), timerName))) {
        // The timer is disabled while its file still exists. Then both unit files go and a reload
        // makes the manager forget them. Without a running manager only the files are removed.
        if (systemdUserInstanceRuns())
            ok = systemctl({ QStringLiteral("disable"), QStringLiteral("--now"), QLatin1String(timerName) });
        QFile::remove(path(systemdUserFolder(), timerName));
        QFile::remove(path(systemdUserFolder(), serviceName));
        if (systemdUserInstanceRuns())
            systemctl({ QStringLiteral("daemon-reload") });
    }
    const QString entry = path(autostartFolder(), autostartName);
    if (QFile::exists(entry))
        ok = QFile::remove(entry) && ok;
    return ok;
}

bool installed()
{
    return QFile::exists(path(systemdUserFolder(), timerName)) || QFile::exists(path(autostartFolder(), autostartName));
}

} // namespace DailyCheck
