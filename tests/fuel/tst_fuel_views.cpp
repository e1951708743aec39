#include "shell/HomeState.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QPointer>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The fuel price screen in the real window, against the fake back end.
class TestFuelViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    static QString text(ViewHarness& ui, const char* name)
    {
        return ViewHelpers::findItem(ui.window, name)->property("text").toString();
    }

    // Takes the picker's initial range with Enter and fetches.
    static bool fetch(ViewHarness& ui)
    {
        if (!ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "tarihButton")))
            return false;
        if (!QTest::qWaitFor([&] {
                auto* keys = ViewHelpers::findItem(ui.window, "calendarKeys");
                return keys && keys->hasActiveFocus();
            }))
            return false;
        QTest::keyClick(ui.window, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !ui.find<QObject>("dateRangePicker"); }))
            return false;
        return ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "getirButton"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0); }

    void rowsExpand()
    {
        backend.answer(200,
            R"([{"sira":1,"adi":"Kurşunsuz Benzin 95 Oktan","ilce":"Çankaya","kdvsiz":39.85,"kdvli":47.82,"bas":"2026-12-10","bit":"2026-12-16"},)"
            R"({"sira":2,"adi":"Motorin","ilce":"Çankaya","kdvsiz":7.0,"kdvli":null,"bas":"2026-12-10","bit":"2026-12-16"},)"
            R"json({"sira":3,"adi":"Otogaz (LPG)","ilce":"Çankaya","kdvsiz":21.75,"kdvli":26.1,"bas":"2026-12-10","bit":null}])json");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AkaryakitPage"));
        QVERIFY(fetch(ui));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "fiyatSatiri-2"));
        QCOMPARE(text(ui, "getirButton"), QStringLiteral("Getir"));
        QVERIFY(ViewHelpers::click(
            ui.window, ViewHelpers::findItem(ViewHelpers::findItem(ui.window, "fiyatSatiri-1"), "fiyatBaslik")));
        QVERIFY(ViewHelpers::click(
            ui.window, ViewHelpers::findItem(ViewHelpers::findItem(ui.window, "fiyatSatiri-2"), "fiyatBaslik")));
        auto* motorin = ViewHelpers::findItem(ui.window, "fiyatSatiri-1");
        QTRY_VERIFY(ViewHelpers::findItem(motorin, "fiyatAyrinti")->isVisible());
        QCOMPARE(ViewHelpers::findItem(motorin, "deger-kdvsiz")->property("text").toString(), QStringLiteral("7.0"));
        QCOMPARE(
            ViewHelpers::findItem(motorin, "deger-kdvli")->property("text").toString(), QStringLiteral("Veri Yok"));
        QVERIFY(!ViewHelpers::findItem(ViewHelpers::findItem(ui.window, "fiyatSatiri-0"), "fiyatAyrinti")->isVisible());
        // An open row makes room for its prices: the next row starts below them.
        auto* lpg = ViewHelpers::findItem(ui.window, "fiyatSatiri-2");
        QTRY_VERIFY(motorin->height() > 64 + 3 * 40);
        QTRY_COMPARE(lpg->y(), motorin->y() + motorin->height());
        QVERIFY(ui.screenshot("fuel-rows-expanded"));
    }

    // A long answer makes the rows in view, not all of them at once.
    void longAnswerMakesRowsInView()
    {
        QByteArray rows = "[";
        for (int i = 0; i < 400; ++i)
            rows += (i ? "," : "") + QByteArray(R"({"sira":)") + QByteArray::number(i)
                + R"(,"adi":"Motorin","ilce":"Çankaya","kdvsiz":7.0,"kdvli":8.4,"bas":"2026-12-10","bit":"2026-12-16"})";
        backend.answer(200, rows + "]");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AkaryakitPage"));
        QVERIFY(fetch(ui));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "fiyatSatiri-0"));
        QVERIFY(ViewHelpers::settle(ui.window));
        auto* list = ViewHelpers::findItem(ui.window, "fiyatList");
        QCOMPARE(list->property("count").toInt(), 400);
        QVERIFY(!ViewHelpers::findItem(ui.window, "fiyatSatiri-100"));
        QVERIFY(!ViewHelpers::findItem(ui.window, "fiyatSatiri-399"));
    }

    // Leaving a screen with the button panel for another page of the shell tears it down without
    // a word on the console; so does a caption that widens its button on the way.
    void leavingQuietly_data()
    {
        QTest::addColumn<int>("drawerItem");
        QTest::addColumn<QString>("page");
        QTest::newRow("fuel") << 2 << "akaryakitPage";
        QTest::newRow("tenders") << 1 << "ihalelerPage";
    }
    void leavingQuietly()
    {
        QFETCH(int, drawerItem);
        QFETCH(QString, page);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("\\.qml:\\d+")));
        backend.hold(); // the caption stays "Veri Bekleniyor..." while the page goes
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("Home") && ui.waitForScreen("home"));
        auto* shell = ui.find("home")->findChild<HomeState*>();
        shell->_onSelectItem(drawerItem);
        QTRY_VERIFY(ui.find(page));
        QPointer<QQuickItem> screen = ui.find(page);
        QVERIFY(fetch(ui));
        QTRY_COMPARE(text(ui, "getirButton"), QStringLiteral("Veri Bekleniyor..."));
        QVERIFY(ViewHelpers::settle(ui.window));
        shell->_onSelectItem(0);
        QTRY_VERIFY(!screen);
        QVERIFY(ViewHelpers::settle(ui.window));
        backend.release();
    }

    void noRecordsCard()
    {
        backend.answer(200, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AkaryakitPage"));
        QVERIFY(!ViewHelpers::findItem(ui.window, "fiyatYok")->isVisible()); // blank before a fetch
        QVERIFY(fetch(ui));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "fiyatYok")->isVisible());
        QCOMPARE(text(ui, "noRecordsText"),
            QStringLiteral("Fiyat kaydı bulunamamaktadır. tarih aralığını değiştirip tekrar deneyiniz"));
        QVERIFY(ui.screenshot("fuel-no-records"));
    }
};

QTEST_MAIN(TestFuelViews)
#include "tst_fuel_views.moc"
