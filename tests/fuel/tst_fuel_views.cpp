#include "fuel/AkaryakitPageState.h"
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

    // Rows of the week up to today, as the picker's initial range asks: three prices a line,
    // the last one still in force; a missing price with VAT leaves a gap.
    static QByteArray weekOfPrices(const QStringList& districts)
    {
        const QDate today = QDate::currentDate();
        const struct {
            int from, to;
        } periods[] = { { -9, -5 }, { -4, -2 }, { -1, 2 } };
        const struct {
            const char* adi;
            double base;
        } items[] = { { "Motorin", 41.2 }, { "Kurşunsuz Benzin 95 Oktan", 39.85 }, { "Otogaz (LPG)", 21.75 } };
        QByteArray out = "[";
        int sira = 0;
        for (int d = 0; d < districts.size(); ++d)
            for (int p = 0; p < 3; ++p)
                for (const auto& item : items) {
                    const double kdvsiz = item.base + p * 0.35 - d * 0.4 + (d == 1 && p == 2 ? 0.9 : 0);
                    const bool gap = d == 0 && p == 1 && QByteArray(item.adi) == "Otogaz (LPG)";
                    ++sira;
                    out += (sira > 1 ? "," : "")
                        + QStringLiteral(
                            R"({"sira":%1,"adi":"%2","ilce":"%3","kdvsiz":%4,"kdvli":%5,"bas":"%6","bit":"%7"})")
                              .arg(sira)
                              .arg(QString::fromUtf8(item.adi), districts[d])
                              .arg(kdvsiz, 0, 'f', 2)
                              .arg(gap ? QStringLiteral("null") : QString::number(kdvsiz * 1.2, 'f', 2))
                              .arg(today.addDays(periods[p].from).toString(Qt::ISODate),
                                  today.addDays(periods[p].to).toString(Qt::ISODate))
                              .toUtf8();
                }
        return out + "]";
    }

    // Fetches, opens "Grafik" and waits for the lines.
    static FiyatGrafigiState* openChart(ViewHarness& ui)
    {
        if (!fetch(ui) || !QTest::qWaitFor([&] { return ViewHelpers::findItem(ui.window, "fiyatSatiri-0"); }))
            return nullptr;
        // Qt Charts is loaded only with the view.
        if (ViewHelpers::findItem(ui.window, "fiyatChart"))
            return nullptr;
        if (!ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "grafikSekmesi")))
            return nullptr;
        auto* chart = ViewHelpers::findItem(ui.window, "fiyatChart");
        auto* state = ui.find("akaryakitPage")->findChild<AkaryakitPageState*>();
        if (!chart || !state || !QTest::qWaitFor([&] { return chart->property("count").toInt() > 0; }))
            return nullptr;
        return state->grafik();
    }
    static int pieces(const FiyatGrafigiState* g)
    {
        int n = 0;
        for (const auto& s : g->cizgiler())
            n += int(s.parcalar.size());
        return n;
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

    // One district: a line per item, a gap where a price is missing, the price in focus by keys.
    void chartOfOneDistrict()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        backend.answer(200, weekOfPrices({ "Çankaya" }));
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AkaryakitPage"));
        auto* g = openChart(ui);
        QVERIFY(g);
        auto* chart = ViewHelpers::findItem(ui.window, "fiyatChart");
        QCOMPARE(g->adlar(), (QStringList { "Motorin", "Kurşunsuz Benzin 95 Oktan", "Otogaz (LPG)" }));
        QCOMPARE(pieces(g), 4); // the LPG line breaks where its price is missing
        QCOMPARE(chart->property("count").toInt(), 4);
        QVERIFY(!ViewHelpers::findItem(ui.window, "fiyatList")->isVisible());
        QVERIFY(!ViewHelpers::findItem(ui.window, "enUcuz")->isVisible()); // one district: no ordering
        QVERIFY(!ViewHelpers::findItem(ui.window, "grafikIlce")->isVisible());

        // Keys step along a line and across lines; the marker sits on the price.
        QVERIFY(ViewHelpers::click(ui.window, chart));
        QVERIFY(ViewHelpers::findItem(ui.window, "grafikAlani")->hasActiveFocus());
        QTest::keyClick(ui.window, Qt::Key_Right);
        QTest::keyClick(ui.window, Qt::Key_Right);
        QTest::keyClick(ui.window, Qt::Key_Down);
        const QDate today = QDate::currentDate();
        const QString expected
            = QStringLiteral("Kurşunsuz Benzin 95 Oktan: 48.24 (%1 - %2)")
                  .arg(today.addDays(-4).toString("dd.MM.yyyy"), today.addDays(-2).toString("dd.MM.yyyy"));
        QTRY_COMPARE(text(ui, "grafikOdakMetni"), expected);
        auto* marker = ViewHelpers::findItem(ui.window, "grafikOdak");
        QVERIFY(marker->isVisible());
        const QRectF plot = chart->property("plotArea").toRectF();
        const QPointF centre(marker->x() + marker->width() / 2, marker->y() + marker->height() / 2);
        QVERIFY2(plot.contains(centre), qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(ui.screenshot("fuel-chart"));

        // Another line by key, then the pointer on the first one's price shows that price again.
        const QPoint spot = chart->mapToScene(centre).toPoint();
        QTest::keyClick(ui.window, Qt::Key_Down);
        QTRY_VERIFY(text(ui, "grafikOdakMetni").startsWith(QStringLiteral("Otogaz (LPG)")));
        // A line hears the pointer when it moves onto it; on a loaded machine the first move can come
        // before the chart has drawn the new focus, so the pointer moves on by a pixel until it is heard.
        int moves = 0;
        const bool heard = QTest::qWaitFor(
            [&] {
                QTest::mouseMove(ui.window, spot + QPoint(-20 - moves++ % 2, 0));
                QTest::qWait(50);
                return text(ui, "grafikOdakMetni") == expected;
            },
            10000);
        QVERIFY2(heard, qPrintable(text(ui, "grafikOdakMetni")));

        // Without VAT: the lines are drawn anew with the other price.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "kdvliSwitch")));
        QVERIFY(!g->kdvli());
        QTRY_COMPARE(chart->property("count").toInt(), 3); // the LPG price without VAT has no gap
        QVERIFY(ViewHelpers::click(ui.window, chart));
        QTest::keyClick(ui.window, Qt::Key_Right);
        QVERIFY(text(ui, "grafikOdakMetni").startsWith(QStringLiteral("Motorin: 41.2 (")));

        // Back to the list, exactly as it was.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "listeSekmesi")));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "fiyatList")->isVisible());
        QVERIFY(!ViewHelpers::findItem(ui.window, "fiyatChart"));
    }

    // Several districts: the chart shows one, and "En ucuz" orders them for an item.
    void cheapestDistricts()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        backend.answer(200, weekOfPrices({ "Çankaya", "Polatlı", "Keçiören" }));
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AkaryakitPage"));
        auto* g = openChart(ui);
        QVERIFY(g);
        QVERIFY(ViewHelpers::findItem(ui.window, "grafikIlce")->isVisible());
        QCOMPARE(g->ilce(), QStringLiteral("Çankaya"));
        QVERIFY(ViewHelpers::findItem(ui.window, "enUcuz")->isVisible());
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "enUcuzSatiri-2"));
        QVERIFY(ViewHelpers::settle(ui.window));
        // The last price of Motorin: Keçiören 41.2 + 0.7 - 0.8, Çankaya 41.9, Polatlı 41.5 + 0.9, with VAT.
        const auto row = [&](int i) {
            auto* r = ViewHelpers::findItem(ui.window, QStringLiteral("enUcuzSatiri-%1").arg(i));
            QStringList texts;
            for (auto* label : r->findChildren<QQuickItem*>())
                if (label->inherits("QQuickText"))
                    texts << label->property("text").toString();
            return texts.join(QLatin1Char(' '));
        };
        QCOMPARE(row(0), QStringLiteral("1. Keçiören 49.32"));
        QCOMPARE(row(1), QStringLiteral("2. Çankaya 50.28"));
        QCOMPARE(row(2), QStringLiteral("3. Polatlı 50.88"));
        QVERIFY(ui.screenshot("fuel-chart-districts"));

        // Another item, another order; another district on the chart.
        g->setEnUcuzAdi(QStringLiteral("Otogaz (LPG)"));
        QTRY_COMPARE(row(0), QStringLiteral("1. Keçiören 25.98"));
        g->setIlce(QStringLiteral("Polatlı"));
        QCOMPARE(pieces(g), 3);
        QTRY_COMPARE(ViewHelpers::findItem(ui.window, "fiyatChart")->property("count").toInt(), 3);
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
