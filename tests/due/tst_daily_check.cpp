/*
 * The daily check's systemd units and the reminder settings page state are tested here.
 * XDG_CONFIG_HOME and XDG_RUNTIME_DIR point at empty temporary folders before the shared App is
 * built, so written files land there and no systemd user instance is found. The units are written
 * to disk and passed to systemd-analyze verify. The switch then writes and deletes an autostart
 * entry, and the lead-day choices must survive into a new page state built on the same App
 * services.
 */
#include "app/App.h"
#include "due/HatirlatmaAyarlariPageState.h"
#include "due/daily_check.h"
#include "support/view_harness.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The daily check's unit files, as systemd reads them, and the settings that install and remove
// it; the reminder settings kept across screens.
class TestDailyCheck : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QTemporaryDir runtime; // a session without a systemd user instance
    std::unique_ptr<App> app;

private Q_SLOTS:
    void initTestCase()
    {
        // These are set before App is made, so everything it derives from them sees the temporary
        // folders.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        app = std::make_unique<App>(Settings::compiledIn(), QString());
    }

    // The units pass systemd's own check, also for a program whose path has a space and a %.
    void unitsPassSystemdVerify()
    {
        const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed");
        QTemporaryDir dir;
        // The space and the % in the folder name test the quoting in the unit, because systemd
        // reads % as the start of a specifier.
        QVERIFY(QDir(dir.path()).mkpath("Program 100% Files"));
        const QString program = dir.filePath("Program 100% Files/kalvena");
        // /bin/true stands at the program path so that verify finds an existing executable for the
        // service.
        QVERIFY(QFile::copy("/bin/true", program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        for (const auto& [name, text] : { std::pair { QString(DailyCheck::serviceName), DailyCheck::serviceUnit(program) },
                 std::pair { QString(DailyCheck::timerName), DailyCheck::timerUnit() } }) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
        // OnCalendar=daily with Persistent=true lets systemd catch up on a run that was missed
        // while the machine was off.
        QVERIFY(DailyCheck::timerUnit().contains("Persistent=true\n"));
        QVERIFY(DailyCheck::timerUnit().contains("OnCalendar=daily\n"));
        QProcess verify;
        verify.setProcessChannelMode(QProcess::MergedChannels);
        verify.start(analyze, { "verify", "--man=no", dir.filePath(DailyCheck::serviceName), dir.filePath(DailyCheck::timerName) });
        QVERIFY(verify.waitForFinished(60000));
        const QString said = QString::fromUtf8(verify.readAll());
        QVERIFY2(verify.exitCode() == 0, qPrintable(said));
        // A message that names the check's units counts as a failure even when the exit code is 0.
        QVERIFY2(!said.contains("kalvena-check-due"), qPrintable(said));
    }

    // Without a systemd user instance the switch writes an autostart entry, and takes it away.
    void switchInstallsAndRemovesTheAutostartEntry()
    {
        // This depends on the empty runtime folder set up in initTestCase.
        QVERIFY(!DailyCheck::systemdUserInstanceRuns());
        HatirlatmaAyarlariPageState settings(app->services(), nullptr);
        settings.program = "/opt/Kalvena/kalvena";
        QVERIFY(!settings.dailyCheck());
        settings.setDailyCheck(true);
        QVERIFY(settings.dailyCheck());
        QFile entry(config.filePath("autostart/kalvena-check-due.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // The program path is double-quoted in Exec, followed by the --check-due flag.
        QVERIFY(text.contains("\nExec=\"/opt/Kalvena/kalvena\" --check-due\n"));
        // In autostart mode, no timer unit is written.
        QVERIFY(!QFile::exists(config.filePath("systemd/user/kalvena-check-due.timer")));

        // A new page state sees the switch as on, and turning it off deletes the entry.
        HatirlatmaAyarlariPageState again(app->services(), nullptr);
        QVERIFY(again.dailyCheck());
        again.setDailyCheck(false);
        QVERIFY(!again.dailyCheck() && !entry.exists());
    }

    void settingsAreKept()
    {
        {
            HatirlatmaAyarlariPageState settings(app->services(), nullptr);
            // A first open gives the leads 30, 7, 1 and 0.
            QCOMPARE(settings.settings().leadDays, (QList<int> { 30, 7, 1, 0 }));
            QVERIFY(settings.notify());
            settings.setLeadChosen(7, false);
            settings.setLeadChosen(90, true);
            // 5 is not among the offered leads, so it is ignored. The reopened list comes back as
            // 90, 30, 1, 0, largest first.
            settings.setLeadChosen(5, true); // not offered
            settings.setNotify(false);
            settings.setKeepCalendarFile(true);
        }
        // The first state is destroyed by the end of the block, so its choices can come back only
        // through what the App's services kept.
        HatirlatmaAyarlariPageState reopened(app->services(), nullptr);
        QCOMPARE(reopened.settings().leadDays, (QList<int> { 90, 30, 1, 0 }));
        QVERIFY(!reopened.notify() && reopened.keepCalendarFile());
        const QVariantList options = reopened.leadOptions();
        // Eight leads are offered, from 90 days down to the day itself.
        QCOMPARE(options.size(), 8);
        QCOMPARE(options.first().toMap().value("label").toString(), QStringLiteral("90 gün önce"));
        QCOMPARE(options.first().toMap().value("days").toInt(), 90);
        QCOMPARE(options.last().toMap().value("label").toString(), QStringLiteral("Günün kendisinde"));
    }
};

QTEST_MAIN(TestDailyCheck)
#include "tst_daily_check.moc"
