#include "accounts/AuthService.h"
#include "app/App.h"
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

    // Runs the check and returns what it printed; the exit code must be 0.
    QString checkDue()
    {
        QProcess check;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_DATA_HOME");
        env.remove("XDG_CONFIG_HOME");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("KALVENA_API_BASE_URL", base.toString());
        env.insert("KALVENA_EXTRA_CA", FakeBackend::caFile());
        check.setProcessEnvironment(env);
        check.start(QStringLiteral(KALVENA_APP), { "--check-due" });
        if (!QTest::qWaitFor([&] { return check.state() == QProcess::NotRunning; }, 60000))
            return QStringLiteral("<still running>");
        const QString err = QString::fromUtf8(check.readAllStandardError());
        if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
            return QStringLiteral("<exit %1> ").arg(check.exitCode()) + err;
        return QString::fromUtf8(check.readAllStandardOutput()).trimmed();
    }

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

    void notifiesOnceThenNothingNew()
    {
        RecordingNotifications service;
        QVERIFY(service.registered());
        const QString first = checkDue();
        QVERIFY2(first.endsWith(QStringLiteral(" yeni hatırlatma gösterildi.")), qPrintable(first));
        const int shown = first.section(' ', 0, 0).toInt();
        QVERIFY(shown > 0);
        QTRY_COMPARE(service.calls.size(), shown);
        for (const auto& call : std::as_const(service.calls)) {
            QCOMPARE(call.appName, QStringLiteral("Kalvena"));
            QCOMPARE(call.actions, (QStringList { "open", "Aç" }));
        }
        QVERIFY(QFile::exists(home.filePath(".local/share/Kalvena/Kalvena/store.sqlite")));

        QCOMPARE(checkDue(), QStringLiteral("Yeni hatırlatma yok."));
        QCOMPARE(service.calls.size(), shown);
    }
};

QTEST_GUILESS_MAIN(TestCheckDue)
#include "tst_check_due.moc"
