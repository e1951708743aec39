/*
 * Checks how UrlLauncher turns link text from the back end into a QUrl, and whether that URL
 * counts as a web link. It also checks that UrlLauncher::open reports every failure through the
 * MessageBar's shown signal. In the data rows, a bare host starting with "www" gains an https
 * scheme and a lower-case host, and http and https links are kept. Any other text comes back
 * unchanged and is not counted as web.
 */
#include "app/MessageBar.h"
#include "app/UrlLauncher.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Links from the back end, and what the user sees when the desktop cannot open one.
class TestUrlLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linksFromTheBackEnd_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        // clang-format off
        QTest::newRow("host first")        << "www.ekap.gov.tr/ihale/12?x=1" << "https://www.ekap.gov.tr/ihale/12?x=1" << true;
        QTest::newRow("host only")         << "www.ekap.gov.tr"              << "https://www.ekap.gov.tr"              << true;
        // The upper-case host comes back lower-case, while the port and path stay as typed.
        QTest::newRow("host and port")     << "WWW.ekap.gov.tr:8443/a"       << "https://www.ekap.gov.tr:8443/a"       << true;
        QTest::newRow("https kept")        << "https://www.ekap.gov.tr/a"    << "https://www.ekap.gov.tr/a"            << true;
        QTest::newRow("http kept")         << "http://ekap.gov.tr/a"         << "http://ekap.gov.tr/a"                 << true;
        // Text before "@" makes the rest a user part, so the link is left as it is and not counted
        // as web.
        QTest::newRow("user part")         << "www.ekap.gov.tr@evil.com/"    << "www.ekap.gov.tr@evil.com/"            << false;
        QTest::newRow("other scheme")      << "javascript:alert(1)"          << "javascript:alert(1)"                  << false;
        QTest::newRow("file")              << "file:///etc/passwd"           << "file:///etc/passwd"                   << false;
        QTest::newRow("no www, no scheme") << "ekap.gov.tr/ihale"            << "ekap.gov.tr/ihale"                    << false;
        QTest::newRow("empty")             << ""                             << ""                                     << false;
        // clang-format on
    }
    void linksFromTheBackEnd()
    {
        QFETCH(QString, link);
        QFETCH(QString, url);
        QFETCH(bool, web);
        const QUrl got = UrlLauncher::fromBackEnd(link);
        QCOMPARE(got.toString(), url);
        QCOMPARE(UrlLauncher::isWebUrl(got), web);
    }

    // No xdg-open and no browser anywhere on PATH: the desktop cannot open the page, and the
    // message bar says so. A link that is not a web link is refused with the same message.
    void linkThatCannotBeOpenedIsSaid()
    {
        QTemporaryDir emptyPath;
        // PATH points at a new empty directory and the browser variables are cleared, so no
        // program can be found to open the page.
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        qunsetenv("XDG_CURRENT_DESKTOP");
        MessageBar bar(nullptr);
        QSignalSpy shown(&bar, &MessageBar::shown);

        // The warning must be emitted during the test, and it is kept out of the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect a web browser"));
        QVERIFY(!UrlLauncher::open(QUrl("https://www.ekap.gov.tr/ihale/12"), &bar));
        QVERIFY(!UrlLauncher::open(QUrl("javascript:alert(1)"), &bar));
        // Each of the two failed opens emits one shown signal, and each signal's first argument
        // carries the same text.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Bağlantı açılamadı"));
        QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("Bağlantı açılamadı"));
    }
};

QTEST_MAIN(TestUrlLauncher)
#include "tst_url_launcher.moc"
