#include "accounts/AuthService.h"
#include "app/App.h"
#include "app/SingleInstance.h"
#include "due/recording_notifications.h"
#include "session/Utils.h"
#include "session/storage.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// `kalvena --check-due` as a systemd timer runs it: its own process, no display, the session from
// the key store, the lists from the local back end, reminders to the notification service on the
// session bus (a recording one here). A second run finds nothing new.
class TestCheckDue : public QObject {
    Q_OBJECT

    QProcess server;
    QUrl base;
    QTemporaryDir home;

    // Starts the check as the timer would: no display (the platform named is for an app it starts).
    void startCheck(QProcess& check, const QString& homePath)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", homePath);
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KALVENA_API_BASE_URL", base.toString());
        env.insert("KALVENA_EXTRA_CA", FakeBackend::caFile());
        check.setProcessEnvironment(env);
        check.start(QStringLiteral(KALVENA_APP), { "--check-due" });
        check.waitForStarted();
    }

    // Waits for the check to end by itself and returns what it printed; the exit code must be 0.
    static QString ended(QProcess& check, int ms = 60000)
    {
        if (!QTest::qWaitFor([&] { return check.state() == QProcess::NotRunning; }, ms))
            return QStringLiteral("<still running>");
        const QString err = QString::fromUtf8(check.readAllStandardError());
        if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
            return QStringLiteral("<exit %1> ").arg(check.exitCode()) + err;
        return QString::fromUtf8(check.readAllStandardOutput()).trimmed();
    }

    // The app's data folder under the test's HOME: where the window's one-instance name comes from.
    QString dataFolder() const { return home.filePath(".local/share/Kalvena/Kalvena"); }

private Q_SLOTS:
    void initTestCase()
    {
        base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
        QVERIFY(base.isValid());
        Settings s = Settings::compiledIn();
        s.apiBaseUrl = base;
        s.extraCaFile = FakeBackend::caFile();
        App app(s, QString());
        auto login = AuthService(app.mobileApi()).login(LoginRequestModel { "demo", "demo1234" });
        QVERIFY(QTest::qWaitFor([&] { return login.isFinished(); }, 10000));
        const Parent user = login.result().user;
        QVERIFY(user.token);
        // Signed in as the app leaves it: the user in the OS key store.
        KeyValueStore keys(QStringLiteral("Kalvena"));
        QVERIFY(QTest::qWaitFor([&] { return keys.isLoaded(); }, 10000));
        auto written = keys.write(QStringLiteral("parent"), user.toJsonText());
        QVERIFY(QTest::qWaitFor([&] { return written.isFinished(); }, 10000));
    }
    void cleanupTestCase()
    {
        KeyValueStore keys(QStringLiteral("Kalvena"));
        if (QTest::qWaitFor([&] { return keys.isLoaded(); }, 10000)) {
            auto removed = keys.remove(QStringLiteral("parent"));
            QVERIFY(QTest::qWaitFor([&] { return removed.isFinished(); }, 10000));
        }
        server.terminate();
        server.waitForFinished();
    }

    // The first run shows the reminders and stays while they are on screen; "Aç" on one starts the
    // app on the due board (here a window already runs, so the start hands that over to it). A
    // second run finds nothing new and ends at once.
    void notifiesOnceThenNothingNew()
    {
        RecordingNotifications service;
        QVERIFY(service.registered());
        SingleInstance window(dataFolder());
        QCOMPARE(window.claim(), SingleInstance::Outcome::Claimed);
        QSignalSpy dueBoard(&window, &SingleInstance::dueBoardRequested);

        QProcess first;
        startCheck(first, home.path());
        service.onlyFrom(first.processId());
        QByteArray printed;
        QVERIFY(QTest::qWaitFor(
            [&] {
                printed += first.readAllStandardOutput();
                return printed.contains("beklenir") || first.state() == QProcess::NotRunning;
            },
            60000));
        const QStringList lines = QString::fromUtf8(printed).trimmed().split('\n');
        QVERIFY2(lines.size() == 2 && lines.at(0).endsWith(QStringLiteral(" yeni hatırlatma gösterildi.")),
            qPrintable(QString::fromUtf8(printed)));
        QCOMPARE(lines.at(1),
            QStringLiteral("Hatırlatmalar ekranda; \"Aç\" seçilirse uygulama açılır (en çok 10 dakika beklenir)."));
        const int shown = lines.at(0).section(' ', 0, 0).toInt();
        QVERIFY(shown > 1);
        QTRY_COMPARE(service.calls.size(), shown);
        for (const auto& call : std::as_const(service.calls)) {
            QCOMPARE(call.appName, QStringLiteral("Kalvena"));
            QCOMPARE(call.actions, (QStringList { "open", "Aç" }));
        }
        QVERIFY(QFile::exists(home.filePath(".local/share/Kalvena/Kalvena/store.sqlite")));

        // Closing one changes nothing; "Aç" on another opens the board and ends the run.
        service.close(service.calls.at(0).id);
        QTest::qWait(300);
        QCOMPARE(first.state(), QProcess::Running);
        service.invoke(service.calls.at(1).id, QStringLiteral("open"));
        QTRY_COMPARE_WITH_TIMEOUT(dueBoard.size(), 1, 30000);
        QCOMPARE(ended(first), QString());

        QProcess second;
        startCheck(second, home.path());
        service.onlyFrom(second.processId());
        QCOMPARE(ended(second), QStringLiteral("Yeni hatırlatma yok."));
        QCOMPARE(service.calls.size(), shown); // none of them from the second run
    }

    // Reminders the service takes off the screen end the run without starting anything.
    void endsWhenTheRemindersAreClosed()
    {
        RecordingNotifications service;
        QVERIFY(service.registered());
        QTemporaryDir otherHome; // a store without a ledger: everything due is new there
        QProcess check;
        startCheck(check, otherHome.path());
        service.onlyFrom(check.processId());
        QVERIFY(QTest::qWaitFor([&] { return !service.calls.isEmpty(); }, 60000));
        QTest::qWait(300);
        for (const auto& call : std::as_const(service.calls))
            service.close(call.id);
        const QString printed = ended(check, 30000);
        QVERIFY2(printed.endsWith(QStringLiteral("(en çok 10 dakika beklenir).")), qPrintable(printed));
    }
};

QTEST_GUILESS_MAIN(TestCheckDue)
#include "tst_check_due.moc"
