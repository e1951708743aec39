#include "accounts/AuthService.h"
#include "agenda/AjandamListPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "fuel/AkaryakitPageState.h"
#include "session/Utils.h"
#include "support/devserver_process.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"
#include "tenders/IhalelerPageState.h"

#include <QProcess>
#include <QtTest>

// The fuel, tender and agenda screens against the local back end, over TLS with its
// certificate checked: prices for a place and range, tracking a tender, finding it in the
// agenda and deleting it.
class TestDevserverAgenda : public QObject {
    Q_OBJECT

    QProcess server;
    std::unique_ptr<App> app;
    std::unique_ptr<ScannedStore> store; // every list answer is kept, as in the app
    QStringList messages;

    // Answers the next picker with the row of `name` among the names it shows.
    static void pickName(ModalScript& modals, IlIlceSecimi* secim, bool district, const QString& name)
    {
        modals.answers.append(std::nullopt);
        const auto before = modals.asked.size();
        district ? secim->_ilceSecmeSayfasinaGit() : secim->_ilSecmeSayfasinaGit();
        QTRY_COMPARE(modals.asked.size(), before + 1);
        const QStringList names = modals.asked.last().properties["names"].toStringList();
        QVERIFY2(names.contains(name), qPrintable(name));
        modals.answers.append(int(names.indexOf(name)));
        district ? secim->_ilceSecmeSayfasinaGit() : secim->_ilSecmeSayfasinaGit();
        QTRY_COMPARE(district ? secim->ilceYazisi() : secim->ilYazisi(), name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QUrl base = startDevServer(server, QStringLiteral(KALVENA_DEVSERVER));
        QVERIFY(base.isValid());
        Settings s = Settings::compiledIn();
        s.apiBaseUrl = base;
        s.extraCaFile = FakeBackend::caFile();
        app = std::make_unique<App>(s, QString());
        store = std::make_unique<ScannedStore>(*app);
        store->remember(QStringLiteral("demo1234"));
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });

        auto login = AuthService(app->mobileApi()).login(LoginRequestModel { "demo", "demo1234" });
        QVERIFY(QTest::qWaitFor([&] { return login.isFinished(); }, 10000));
        Utils::_parent = login.result().user;
        QVERIFY(Utils::_parent.token);
    }
    // Nothing secret reached the store after any flow.
    void cleanup() { QVERIFY2(store->secretsFound().isEmpty(), qPrintable(store->secretsFound().join(", "))); }
    void cleanupTestCase()
    {
        server.terminate();
        server.waitForFinished();
    }

    // Ankara / Çankaya over the last week: every product, prices in their decimal form.
    void fuelPrices()
    {
        AkaryakitPageState fuel(app->services(), nullptr);
        ModalScript modals(app->navigator());
        QTRY_VERIFY(fuel.secim()->illerHazir());
        pickName(modals, fuel.secim(), false, "Ankara");
        pickName(modals, fuel.secim(), true, "Çankaya");
        const QDate today = QDate::currentDate();
        modals.answers.append(QVariant::fromValue(DateRange { today.addDays(-7), today }));
        fuel.tarihAraligiSec();
        QTRY_VERIFY(fuel.query().bit);
        fuel.getir();
        QTRY_VERIFY_WITH_TIMEOUT(fuel.getirildi(), 10000);
        QCOMPARE(fuel.butonYazisi(), QStringLiteral("Getir"));
        QVERIFY(fuel.fiyatlar().size() >= 6);
        for (const AkaryakitResponse& r : fuel.fiyatlar()) {
            QCOMPARE(r.ilce, std::optional<QString>("Çankaya"));
            QVERIFY(r.kdvsiz && *r.kdvsiz > 10 && r.kdvli && *r.kdvli > *r.kdvsiz);
        }
        QVERIFY(messages.isEmpty());

        // Before the prices on record: the no-records card.
        modals.answers.append(QVariant::fromValue(DateRange { QDate(2015, 1, 1), QDate(2015, 1, 9) }));
        fuel.tarihAraligiSec();
        QTRY_COMPARE(fuel.query().bas, std::optional<QString>("2015-1-1"));
        fuel.getir();
        QTRY_VERIFY_WITH_TIMEOUT(fuel.fiyatlar().isEmpty(), 10000);
    }

    // Ankara without a district over the last 90 days: every district's prices, drawn for one
    // district at a time and ordered cheapest first for the last day.
    void fuelPricesOfAProvince()
    {
        AkaryakitPageState fuel(app->services(), nullptr);
        ModalScript modals(app->navigator());
        QTRY_VERIFY(fuel.secim()->illerHazir());
        pickName(modals, fuel.secim(), false, "Ankara");
        const QDate today = QDate::currentDate();
        modals.answers.append(QVariant::fromValue(DateRange { today.addDays(-90), today }));
        fuel.tarihAraligiSec();
        QTRY_VERIFY(fuel.query().bit);
        fuel.getir();
        QTRY_VERIFY_WITH_TIMEOUT(fuel.getirildi(), 10000);
        const FiyatGrafigiState* g = fuel.grafik();
        QVERIFY(g->ilceler().size() > 10);
        QVERIFY(g->ilceler().contains(QStringLiteral("Çankaya")));
        QCOMPARE(g->cizgiler().size(), 6); // one line per product
        for (const auto& line : g->cizgiler()) {
            QCOMPARE(line.parcalar.size(), 1); // prices follow each other without a gap
            QCOMPARE(line.parcalar[0].first().bas, today.addDays(-90));
            QCOMPARE(line.parcalar[0].last().bit, today);
        }
        const auto order = g->enUcuzListesi();
        QCOMPARE(order.size(), g->ilceler().size());
        QVERIFY(
            std::is_sorted(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.fiyat < b.fiyat; }));
        QVERIFY(order.first().fiyat < order.last().fiyat);
    }

    // İzmir's tenders of the coming month; one tracked, found counted down in the agenda and
    // deleted there.
    void trackTenderThenDeleteIt()
    {
        IhalelerPageState tenders(app->services(), nullptr);
        ModalScript modals(app->navigator());
        QTRY_VERIFY(tenders.secim()->illerHazir());
        pickName(modals, tenders.secim(), false, "İzmir");
        const QDate today = QDate::currentDate();
        modals.answers.append(QVariant::fromValue(DateRange { today, today.addMonths(1) }));
        tenders.tarihAraligiSec();
        QTRY_VERIFY(tenders.query().bit);
        QCOMPARE(tenders.query().il, std::optional<QString>("35"));
        tenders.getir();
        QTRY_VERIFY_WITH_TIMEOUT(tenders.getirildi(), 10000);
        QVERIFY2(!tenders.ihaleler().isEmpty(), "İzmir has tenders in the coming month");
        const IhaleResponse tracked = tenders.ihaleler().first();
        QVERIFY(tracked.link && tracked.link->startsWith("https://"));

        tenders.takibeAl(0);
        QTRY_COMPARE_WITH_TIMEOUT(messages, QStringList { "Ajandanıza eklendi" }, 10000);
        tenders.takibeAl(0);
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 10000);
        QCOMPARE(messages[1], QStringLiteral("Bu ilan daha önce ajandanıza eklenmiş"));

        AjandamListPageState agenda(app->services(), nullptr);
        agenda.fetchAjandamList();
        QTRY_VERIFY_WITH_TIMEOUT(!agenda.yukleniyor(), 10000);
        QVERIFY(agenda.hata().isEmpty());
        const auto& entries = agenda.kayitlar();
        const auto it
            = std::find_if(entries.begin(), entries.end(), [&](const Ajandam& a) { return a.baslik == tracked.name; });
        QVERIFY(it != entries.end());
        const int index = int(it - entries.begin());
        QCOMPARE(it->aciklama, tracked.aciklama);
        QCOMPARE(it->end, tracked.tar);
        const qint64 days = QDate::currentDate().daysTo(QDate::fromString(tracked.tar->left(10), Qt::ISODate));
        const QString shown = agenda.kartlar()->get(index)["gun"].toString();
        QVERIFY2(shown.startsWith(QString::number(days) + " ") || shown.startsWith(QString::number(days - 1) + " "),
            qPrintable(shown));

        QSignalSpy replaced(app->navigator(), &Navigator::replaceAllRequested);
        modals.answers.append(true);
        agenda.sil(index);
        QTRY_COMPARE_WITH_TIMEOUT(replaced.size(), 1, 10000);
        agenda.fetchAjandamList();
        QTRY_VERIFY_WITH_TIMEOUT(!agenda.yukleniyor(), 10000);
        QVERIFY(std::none_of(agenda.kayitlar().begin(), agenda.kayitlar().end(),
            [&](const Ajandam& a) { return a.baslik == tracked.name; }));
        QVERIFY(!agenda.kayitlar().isEmpty()); // the seeded entries stay
    }

    // Identity endpoints refuse a token that is not the user's; the screen says it failed (with
    // the list kept from the earlier flows, under the offline banner).
    void foreignTokenIsRefused()
    {
        const Parent signedIn = Utils::_parent;
        Utils::_parent.token = QStringLiteral("not-a-token");
        AjandamListPageState agenda(app->services(), nullptr);
        agenda.fetchAjandamList();
        QTRY_VERIFY_WITH_TIMEOUT(!agenda.yukleniyor(), 10000);
        QVERIFY(!agenda.hata().isEmpty() || agenda.kept()->offline());
        Utils::_parent = signedIn;
    }
};

QTEST_MAIN(TestDevserverAgenda)
#include "tst_devserver_agenda.moc"
