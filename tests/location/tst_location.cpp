#include "app/Navigator.h"
#include "location/Il.h"
#include "location/IlIlceSecimi.h"

#include <QTemporaryDir>
#include <QtTest>

// The location data set, the request form of names and the selection flow the screens share.
class TestLocation : public QObject {
    Q_OBJECT

    // The province and district pickers, answered by the test: each request's names are kept and
    // the next scripted answer given (nothing: dismissed).
    struct Pickers {
        Navigator nav { nullptr };
        QList<std::pair<QString, QStringList>> opened; // picker, names shown
        QList<std::optional<int>> answers;
        Pickers()
        {
            QObject::connect(&nav, &Navigator::modalRequested, &nav, [this](ModalRequest* r) {
                opened.append({ r->source().fileName(), r->properties().value("names").toStringList() });
                const auto a = answers.isEmpty() ? std::nullopt : answers.takeFirst();
                if (a)
                    r->answer(*a);
                else
                    r->dismiss();
            });
        }
    };

    struct Host {
        std::optional<QString> il, ilce;
    };

    static IlIlceSecimi::Yapilandirma fuelLike(Host& host)
    {
        IlIlceSecimi::Yapilandirma y;
        y.ilYazisi = "İl Seciniz";
        y.ilceYazisi = "İlçe Seciniz";
        y.ilceVar = true;
        y.ilDegeri = [&host](const std::optional<QString>& v) { host.il = v; };
        y.ilceDegeri = [&host](const std::optional<QString>& v) { host.ilce = v; };
        return y;
    }

    QTemporaryDir dir;
    QString fixture;

    static bool loaded(IlIlceSecimi& s)
    {
        s._illeriGetir();
        return QTest::qWaitFor([&] { return s.illerHazir(); }, 5000);
    }
    static void pick(IlIlceSecimi& s, bool district)
    {
        district ? s._ilceSecmeSayfasinaGit() : s._ilSecmeSayfasinaGit();
        QVERIFY(QTest::qWaitFor([&] { return s.sonSecim().isFinished(); }, 5000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Two provinces share a name, one has no districts, names out of code-unit order.
        fixture = dir.filePath("il-ilce.json");
        QFile f(fixture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"([
            {"il_adi": "Şanlıurfa", "plaka_kodu": "63", "ilceler": [{"ilce_adi": "Siverek"}, {"ilce_adi": "Eyyübiye"}]},
            {"il_adi": "Ankara", "plaka_kodu": "06", "ilceler": [{"ilce_adi": "Çankaya"}, {"ilce_adi": "Yenimahalle"}, {"ilce_adi": "Altındağ"}]},
            {"il_adi": "İzmir", "plaka_kodu": "35", "ilceler": null},
            {"il_adi": "Ankara", "plaka_kodu": "06", "ilceler": [{"ilce_adi": "Polatlı"}]}
        ])");
    }

    void requestForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        // clang-format off
        QTest::newRow("İstanbul")  << "İstanbul" << "ISTANBUL";
        QTest::newRow("Iğdır")     << "Iğdır" << "IGDIR";
        QTest::newRow("Şanlıurfa") << "Şanlıurfa" << "SANLIURFA";
        QTest::newRow("Kırşehir")  << "Kırşehir" << "KIRSEHIR";
        QTest::newRow("Gümüşhane") << "Gümüşhane" << "GUMUSHANE";
        QTest::newRow("Çankaya")   << "Çankaya" << "CANKAYA";
        QTest::newRow("Ödemiş")    << "Ödemiş" << "ODEMIS";
        QTest::newRow("spaces")    << "Afyon Merkez" << "AFYON MERKEZ";
        QTest::newRow("plate")     << "34" << "34";
        // clang-format on
    }
    void requestForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, sent);
        QCOMPARE(Konum::requestForm(name), sent);
    }

    void records()
    {
        const Il il = Il::fromJson(json::parse(R"({"il_adi": "Bayburt", "plaka_kodu": "69"})"));
        QVERIFY(il.ilceler.isEmpty());
        QCOMPARE(Il::fromJson(il.toJson()), il);
        QCOMPARE(json::serialize(il.toJson()), R"({"il_adi":"Bayburt","plaka_kodu":"69","ilceler":[]})");
        QVERIFY(!Il::fromJson(json::parse(R"({"ilceler": [{}]})")).ilAdi);
        QVERIFY_THROWS_EXCEPTION(DecodeError, Il::fromJson(json::parse(R"({"il_adi": "İstanbul", "plaka_kodu": 34})")));
    }

    // The shipped data set: every province, in file order, with its plate code as text; the
    // district order of the picker puts names with Ç, Ö, Ş, Ü after Z.
    void shippedDataSet()
    {
        QFile f(":/assets/json/il-ilce.json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<Il> iller = Konum::decodeIller(QString::fromUtf8(f.readAll()));
        QCOMPARE(iller.size(), 81);
        QCOMPARE(iller.first().ilAdi, std::optional<QString>("Adana"));
        QCOMPARE(iller.first().plakaKodu, std::optional<QString>("01"));
        const auto ankara = std::find_if(iller.begin(), iller.end(), [](const Il& il) { return il.ilAdi == "Ankara"; });
        QVERIFY(ankara != iller.end());
        QStringList districts;
        for (const Ilce& d : ankara->ilceler)
            districts << *d.ilceAdi;
        Konum::sortByCodeUnits(districts);
        QVERIFY(districts.indexOf("Çankaya") > districts.indexOf("Yenimahalle"));
        QCOMPARE(districts.last(), QStringLiteral("Şereflikoçhisar"));
    }

    // Nothing opens before the data set is there, nor the district picker before a province.
    void guards()
    {
        Pickers p;
        Host host;
        IlIlceSecimi s(fuelLike(host), &p.nav, nullptr);
        s.assetPath = fixture;
        s._ilSecmeSayfasinaGit();
        s._ilceSecmeSayfasinaGit();
        QVERIFY(p.opened.isEmpty());
        QVERIFY(loaded(s));
        s._ilceSecmeSayfasinaGit();
        QVERIFY(p.opened.isEmpty());
        QCOMPARE(s.ilYazisi(), QStringLiteral("İl Seciniz"));
        QCOMPARE(s.ilceYazisi(), QStringLiteral("İlçe Seciniz"));

        // An unreadable data set leaves the province button inert.
        IlIlceSecimi broken(fuelLike(host), &p.nav, nullptr);
        broken.assetPath = dir.filePath("missing.json");
        auto loading = broken._illeriGetir();
        QVERIFY(QTest::qWaitFor([&] { return loading.isFinished(); }, 5000));
        QVERIFY(!broken.illerHazir());
        broken._ilSecmeSayfasinaGit();
        QVERIFY(p.opened.isEmpty());
    }

    // The whole flow on the fuel screen's settings.
    void provinceThenDistrict()
    {
        Pickers p;
        Host host;
        IlIlceSecimi s(fuelLike(host), &p.nav, nullptr);
        s.assetPath = fixture;
        QVERIFY(loaded(s));

        // Asset order, not sorted.
        p.answers = { 1 };
        pick(s, false);
        QCOMPARE(p.opened.last().first, QStringLiteral("IlSecimiSayfasi.qml"));
        QCOMPARE(p.opened.last().second, (QStringList { "Şanlıurfa", "Ankara", "İzmir", "Ankara" }));
        QCOMPARE(s.ilYazisi(), QStringLiteral("Ankara"));
        QCOMPARE(host.il, std::optional<QString>("ANKARA"));
        QVERIFY(s.ilSecildi());

        // Both provinces named Ankara contribute; the list is in code-unit order and the answer
        // indexes into it.
        p.answers = { 3 };
        pick(s, true);
        QCOMPARE(p.opened.last().first, QStringLiteral("IlceSecmeSayfasi.qml"));
        QCOMPARE(p.opened.last().second, (QStringList { "Altındağ", "Polatlı", "Yenimahalle", "Çankaya" }));
        QCOMPARE(s.ilceIsimleri(), p.opened.last().second);
        QCOMPARE(s.secilenIlceIndex(), 3);
        QCOMPARE(s.ilceYazisi(), QStringLiteral("Çankaya"));
        QCOMPARE(host.ilce, std::optional<QString>("CANKAYA"));
        QVERIFY(s.ilceSecildi());

        // Leaving a picker without a row changes nothing.
        p.answers = { std::nullopt };
        pick(s, false);
        pick(s, true);
        QCOMPARE(s.ilYazisi(), QStringLiteral("Ankara"));
        QCOMPARE(s.ilceYazisi(), QStringLiteral("Çankaya"));
        QCOMPARE(host.ilce, std::optional<QString>("CANKAYA"));

        // Another province resets the district.
        p.answers = { 0 };
        pick(s, false);
        QCOMPARE(host.il, std::optional<QString>("SANLIURFA"));
        QCOMPARE(s.ilceYazisi(), QStringLiteral("İlçe Seciniz"));
        QCOMPARE(host.ilce, std::nullopt);
        QVERIFY(!s.ilceSecildi());
        QCOMPARE(s.secilenIlceIndex(), -1);
        p.answers = { std::nullopt };
        pick(s, true);
        QCOMPARE(p.opened.last().second, (QStringList { "Eyyübiye", "Siverek" }));

        // A province without districts opens an empty picker.
        p.answers = { 2, std::nullopt };
        pick(s, false);
        pick(s, true);
        QCOMPARE(p.opened.last().second, QStringList());
        QVERIFY(!s.ilceSecildi());
    }

    // The tender screen sends the plate code as written in the data set and shows the name.
    void plateCode()
    {
        Pickers p;
        std::optional<QString> il;
        IlIlceSecimi::Yapilandirma y;
        y.ilYazisi = "İl Seciniz";
        y.plakaKodu = true;
        y.ilDegeri = [&il](const std::optional<QString>& v) { il = v; };
        IlIlceSecimi s(std::move(y), &p.nav, nullptr);
        s.assetPath = fixture;
        QVERIFY(loaded(s));
        QCOMPARE(s.plakaKodlari(), (QStringList { "63", "06", "35", "06" }));
        p.answers = { 2 };
        pick(s, false);
        QCOMPARE(il, std::optional<QString>("35"));
        QCOMPARE(s.ilYazisi(), QStringLiteral("İzmir"));
        s._ilceSecmeSayfasinaGit(); // no district button here
        QCOMPARE(p.opened.size(), 1);
    }

    void typeToJump_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        // clang-format off
        QTest::newRow("first letter")      << "a" << 0 << 1;
        QTest::newRow("next with letter")  << "a" << 2 << 3;
        QTest::newRow("wraps")             << "a" << 4 << 1;
        QTest::newRow("dotted capital")    << "iz" << 0 << 2;
        QTest::newRow("folded letter")     << "s" << 1 << 4;
        QTest::newRow("Turkish letter")    << "ş" << 0 << 0;
        QTest::newRow("none")              << "x" << 0 << -1;
        // clang-format on
    }
    void typeToJump()
    {
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(int, index);
        const QStringList names { "Şanlıurfa", "Adana", "İzmir", "Ankara", "Sivas" };
        QCOMPARE(Konum::jumpIndex(names, typed, from), index);
    }
};

QTEST_MAIN(TestLocation)
#include "tst_location.moc"
