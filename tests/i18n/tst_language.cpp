/*
 * Tests the language choice from end to end. It covers how Language::resolve maps a choice and a
 * list of UI languages to a locale, how the choice is kept under "ui/language", and which
 * catalogues Language::install loads. It also checks that Startup::prepareApplication follows the
 * stored choice and how a Language object reports changes. Translators are found as children of
 * the application, and uninstallAll removes and deletes them between steps so one case's
 * catalogues do not affect the next. Tests that use the default QSettings remove the key before or
 * after use.
 */
#include "app/Language.h"
#include "app/Startup.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The language choice: what it resolves to, where it is kept, and which catalogues it loads.
class TestLanguage : public QObject {
    Q_OBJECT

    QList<QTranslator*> installed() const { return qApp->findChildren<QTranslator*>(); }
    // Each translator is removed from the application before it is deleted, so the application is
    // never left holding a deleted translator. Only translators whose parent is qApp are found.
    void uninstallAll()
    {
        for (QTranslator* t : installed()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The app's settings file, as main() names it (under this test's own XDG_CONFIG_HOME).
        QCoreApplication::setOrganizationName("Kalvena");
        QCoreApplication::setApplicationName("Kalvena");
    }

    void resolves_data()
    {
        // Enums travel as int through the data table and are cast back in resolves().
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<int>("language");
        // clang-format off
        QTest::newRow("system en-US")        << int(Language::System)  << QStringList { "en-US", "en" } << int(QLocale::English);
        QTest::newRow("system en_GB")        << int(Language::System)  << QStringList { "en_GB" }       << int(QLocale::English);
        QTest::newRow("system tr-TR")        << int(Language::System)  << QStringList { "tr-TR" }       << int(QLocale::Turkish);
        // The first listed language that is English or Turkish wins: "de-DE" then "en" gives
        // English. With neither one listed, as for "de-DE" alone or "C", Turkish is the fallback.
        QTest::newRow("system de, then en")  << int(Language::System)  << QStringList { "de-DE", "en" } << int(QLocale::English);
        QTest::newRow("system de only")      << int(Language::System)  << QStringList { "de-DE" }       << int(QLocale::Turkish);
        QTest::newRow("system C")            << int(Language::System)  << QStringList { "C" }           << int(QLocale::Turkish);
        // An explicit choice ignores the system list in both directions.
        QTest::newRow("Turkish on English")  << int(Language::Turkish) << QStringList { "en-US" }       << int(QLocale::Turkish);
        QTest::newRow("English on Turkish")  << int(Language::English) << QStringList { "tr-TR" }       << int(QLocale::English);
        // clang-format on
    }

    void resolves()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, uiLanguages);
        QFETCH(int, language);
        // Only language() is compared, so "en_GB" and "en-US" both count as English.
        QCOMPARE(int(Language::resolve(Language::Choice(choice), uiLanguages).language()), language);
    }

    void keepsTheChoice()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("k.conf"), QSettings::IniFormat);
        // A fresh file has no key, which reads as System.
        QCOMPARE(Language::stored(settings), Language::System);
        Language::store(settings, Language::English);
        // English is stored as the code "en", not as the enum's number.
        QCOMPARE(settings.value("ui/language").toString(), QStringLiteral("en"));
        QCOMPARE(Language::stored(settings), Language::English);
        Language::store(settings, Language::Turkish);
        QCOMPARE(Language::stored(settings), Language::Turkish);
        settings.setValue("ui/language", "klingon"); // unknown: back to the system's
        QCOMPARE(Language::stored(settings), Language::System);
    }

    // English loads the app's catalogue and none of Qt's Turkish ones; Turkish the reverse, and the
    // app's texts stay the Turkish sources.
    void choosesTheCatalogue()
    {
        uninstallAll();
        // English installs exactly one file, the app's catalogue from resources. No Qt catalogue
        // is loaded, so Qt's own "Cancel" stays English.
        QCOMPARE(Language::install(*qApp, QLocale(QLocale::English)), QStringList { ":/i18n/kalvena_en.qm" });
        // The app's source strings are Turkish, and only the English catalogue maps them.
        QCOMPARE(QCoreApplication::translate("HomeState", "İhaleler"), QStringLiteral("Tenders"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        uninstallAll();
        const QStringList turkish = Language::install(*qApp, QLocale(QLocale::Turkish));
        QVERIFY2(!turkish.isEmpty() && std::none_of(turkish.cbegin(), turkish.cend(),
                     [](const QString& f) { return f.contains("kalvena"); }),
            qPrintable(turkish.join(',')));
        // Qt's base catalogue comes first in the returned list.
        QVERIFY(turkish.first().endsWith("qtbase_tr.qm"));
        QCOMPARE(QCoreApplication::translate("HomeState", "İhaleler"), QStringLiteral("İhaleler"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
        uninstallAll();
    }

    // At start the stored choice wins over the system's language, both ways.
    void startUsesTheStoredChoice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("tenders");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(Language::English) << "Tenders" << int(QLocale::English);
        QTest::newRow("Turkish") << int(Language::Turkish) << "İhaleler" << int(QLocale::Turkish);
    }

    void startUsesTheStoredChoice()
    {
        QFETCH(int, choice);
        QFETCH(QString, tenders);
        QFETCH(int, language);
        uninstallAll();
        // A default QSettings uses the organisation and application names set in initTestCase, so
        // prepareApplication reads this same file.
        QSettings settings;
        Language::store(settings, Language::Choice(choice));
        Startup::prepareApplication(*qGuiApp);
        QCOMPARE(QCoreApplication::translate("HomeState", "İhaleler"), tenders);
        // Besides installing the catalogues, start-up sets the default QLocale to the stored
        // language.
        QCOMPARE(int(QLocale().language()), language);
        uninstallAll();
        // Removed so that later tests start from System.
        settings.remove("ui/language");
    }

    // The setting's object keeps a change at once and tells when it waits for the next start.
    void settingObject()
    {
        QSettings().remove("ui/language");
        // The default locale stands for the language currently running, and restartNeeded compares
        // the choice against it.
        QLocale::setDefault(QLocale(QLocale::Turkish));
        Language language;
        QCOMPARE(language.choice(), int(Language::System));
        QSignalSpy changed(&language, &Language::choiceChanged);
        language.setChoice(Language::English);
        QCOMPARE(changed.count(), 1);
        // English differs from the running Turkish, so a restart is reported; choosing Turkish
        // below clears it.
        QVERIFY(language.restartNeeded());
        // setChoice writes to the settings at once.
        QCOMPARE(Language::stored(QSettings()), Language::English);
        language.setChoice(Language::Turkish);
        QVERIFY(!language.restartNeeded());
        language.setChoice(7); // out of range: ignored
        QCOMPARE(language.choice(), int(Language::Turkish));
        // Still two, because the ignored value emits nothing.
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
