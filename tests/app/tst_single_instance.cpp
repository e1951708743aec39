#include "app/SingleInstance.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

// Real starts of the app, each drawn off screen in a HOME of the test's own, reporting what it
// shows on stdout: a start whose data folder another run already has hands over to that run.
class TestSingleInstance : public QObject {
    Q_OBJECT

    struct AppRun {
        QProcess process;
        QByteArray out;

        AppRun(const QString& home, const QStringList& arguments = { QStringLiteral("--report-frames") })
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", home);
            for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
                env.remove(name); // the data folder follows HOME
            env.insert("QT_QPA_PLATFORM", "offscreen");
            process.setProcessEnvironment(env);
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QStringLiteral(KALVENA_APP), arguments);
        }
        ~AppRun()
        {
            process.kill();
            process.waitForFinished();
        }
        // True once the run has printed `line` (20 s at most, a loaded machine starts slowly).
        bool said(const QByteArray& line, int ms = 20000)
        {
            return QTest::qWaitFor([&] { return lines().contains(line); }, ms);
        }
        QByteArrayList lines()
        {
            out += process.readAllStandardOutput();
            return out.split('\n');
        }
        // True when the run ended by itself with status 0 within `ms`.
        bool exitedCleanly(int ms = 10000)
        {
            const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(ms);
            return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        }
    };

    QTemporaryDir homes;
    QString home(const QString& name) const
    {
        QDir(homes.path()).mkpath(name);
        return homes.filePath(name);
    }

private Q_SLOTS:
    void secondStartBringsTheFirstWindowBack()
    {
        AppRun first(home("a"));
        QVERIFY(first.said("first frame"));

        QElapsedTimer clock;
        clock.start();
        AppRun second(home("a"));
        QVERIFY(second.exitedCleanly());
        QVERIFY2(clock.elapsed() < 5000, "a second start leaves at once");
        QVERIFY(!second.lines().contains("first frame"));
        QVERIFY(first.said("brought to front"));

        // A check that compiles the views runs whatever else runs, and tells no window to come up.
        AppRun check(home("a"), { QStringLiteral("--self-test") });
        QVERIFY(check.exitedCleanly(30000));
        const QByteArrayList checked = check.lines();
        QVERIFY(std::any_of(checked.begin(), checked.end(),
            [](const QByteArray& l) { return l.startsWith("self-test:") && l.endsWith("all loaded"); }));

        // Another data folder is another instance.
        AppRun elsewhere(home("b"));
        QVERIFY(elsewhere.said("first frame"));
        QCOMPARE(first.lines().count("brought to front"), 1);
    }

    // A run killed outright leaves nothing that stops the next start from becoming the instance.
    void killedRunLeavesNoStaleClaim()
    {
        {
            AppRun killed(home("c"));
            QVERIFY(killed.said("first frame"));
            killed.process.kill(); // SIGKILL: no clean-up of any kind
            QVERIFY(killed.process.waitForFinished());
        }
        AppRun next(home("c"));
        QVERIFY(next.said("first frame"));
        AppRun again(home("c"));
        QVERIFY(again.exitedCleanly());
        QVERIFY(next.said("brought to front"));
    }

    // The name has no file and no permissions on Linux: a process of another user that holds it
    // is neither handed the start nor able to stop the app. The squatter answers like the app,
    // so the run under this same user shows the name is the one the app looks for.
    void anotherUserCannotHoldTheName()
    {
#ifndef Q_OS_LINUX
        QSKIP("abstract socket names are Linux only");
#else
        if (geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty() || !QFile::exists("/usr/bin/python3"))
            QSKIP("needs root, setpriv and python3 to run a squatter as another user");
        const QString folder = home("d");
        const QString name = SingleInstance::serverName(folder + "/.local/share/Kalvena/Kalvena");
        const QString squat = QStringLiteral(
            "import socket,sys\n"
            "s=socket.socket(socket.AF_UNIX);s.bind('\\0'+sys.argv[1]);s.listen();print('ready',flush=True)\n"
            "while True:\n"
            " c,_=s.accept()\n"
            " try: c.recv(64);c.sendall(b'raised\\n')\n"
            " except OSError: pass\n"
            " c.close()\n");
        for (const bool otherUser : { false, true }) {
            QProcess squatter;
            QStringList arguments { "-c", squat, name };
            if (otherUser)
                arguments = QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3" }
                    + arguments;
            squatter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            squatter.start(otherUser ? "setpriv" : "/usr/bin/python3", arguments);
            QVERIFY(squatter.waitForReadyRead(10000));
            AppRun run(folder);
            if (otherUser)
                QVERIFY(run.said("first frame"));
            else
                QVERIFY(run.exitedCleanly());
            squatter.kill();
            squatter.waitForFinished();
        }
#endif
    }

    // Two starts at the same moment: one window, and the other start hands over to it.
    void twoStartsAtOnceLeaveOneWindow()
    {
        AppRun one(home("d"));
        AppRun two(home("d"));
        QVERIFY(QTest::qWaitFor(
            [&] { return one.process.state() == QProcess::NotRunning || two.process.state() == QProcess::NotRunning; },
            20000));
        AppRun& left = one.process.state() == QProcess::NotRunning ? one : two;
        AppRun& stayed = &left == &one ? two : one;
        QVERIFY(left.exitedCleanly());
        QVERIFY(stayed.said("first frame"));
        QVERIFY(stayed.said("brought to front"));
        QCOMPARE(stayed.process.state(), QProcess::Running);
    }

    void sameFolderGivesSameName()
    {
        const QString folder = home("e") + "/Kalvena/Kalvena";
        const QString name = SingleInstance::serverName(folder);
        for (const QString& spelling : { folder + "/", home("e") + "/./Kalvena/x/../Kalvena" })
            QCOMPARE(SingleInstance::serverName(spelling), name);
        QVERIFY(SingleInstance::serverName(home("f") + "/Kalvena/Kalvena") != name);
    }

    // Up from the task bar, and a maximized window stays maximized (showNormal would undo that).
    void bringToFrontRestoresAMinimizedWindow()
    {
        QWindow window;
        window.resize(200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowStates(Qt::WindowMinimized | Qt::WindowMaximized);
        SingleInstance::bringToFront(&window);
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        QVERIFY(window.isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), &window);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
