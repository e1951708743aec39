/*
 * Drives the ad UI state classes against FakeBackend with one App shared by all tests: IlanRow's
 * card texts, ContactLinks, ItemDetailsDialogBoxState, IlanGonderPageState and
 * IlanlarimListPageState. The navigator's modal requests are answered from confirmAnswers in
 * order, or dismissed when it is empty, and their questions and properties are recorded.
 * Replacements of the whole history are recorded as page file names and must use the Fade
 * transition, and message-bar texts land in messages. init() clears every log and queued answer
 * and signs in a fixed user through Utils::_parent, whose id 7 and token tok-7 reappear in the
 * expected request bodies.
 */
#include "ads/IlanGonderPageState.h"
#include "ads/IlanlarService.h"
#include "ads/IlanlarimListPageState.h"
#include "ads/ItemDetailsDialogBoxState.h"
#include "ads/contact_links.h"
#include "ads/ilan_rows.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "components/pickers.h"
#include "session/Utils.h"
#include "support/fake_backend.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The ad cards' texts, the contact dialog, posting and the user's own ads, driven through their
// state classes against the fake back end.
class TestAdsStates : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Shared by all tests; each test builds its own state objects from services().
    std::unique_ptr<App> app;
    QStringList messages;
    QStringList replacedBy; // screens put in place of the history
    QList<QVariant> confirmAnswers; // answers for the next yes/no questions, in order
    // The question property of every modal, or an empty string for modals that have none.
    QStringList questions;
    QList<QVariantMap> asked; // properties of every modal asked for

    Services services() const { return app->services(); }

    // Waits up to ten seconds for busy() to return false; tests pass in the state's own busy or
    // loading flag.
    static bool idle(const std::function<bool()>& busy)
    {
        return QTest::qWaitFor([&] { return !busy(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), QString());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        // A QCOMPARE inside this handler fails the running test whenever a replacement uses any
        // transition other than Fade.
        connect(app->navigator(), &Navigator::replaceAllRequested, this,
            [this](const QUrl& page, Navigator::Transition t, const QVariantMap&) {
                QCOMPARE(t, Navigator::Fade);
                replacedBy << page.fileName();
            });
        connect(app->navigator(), &Navigator::modalRequested, this, [this](ModalRequest* r) {
            questions << r->properties().value("question").toString();
            asked << r->properties();
            // With no queued answer the modal is dismissed, which the delete flow treats as
            // declining.
            if (confirmAnswers.isEmpty())
                r->dismiss();
            else
                r->answer(confirmAnswers.takeFirst());
        });
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
        replacedBy.clear();
        questions.clear();
        asked.clear();
        confirmAnswers.clear();
        // The first and fourth values reappear as user_id and token in the request bodies below.
        Utils::_parent = Parent { "7", "Mehmet", "Yıldırım", "tok-7", {}, "demo", "5324443322", "demo@example.com" };
    }

    void cardTexts()
    {
        IlanlarResponse ad;
        ad.KategoriID = "3";
        ad.aMarka = "Ford";
        ad.aModel = "Transit";
        ad.aKapasite = "16";
        ad.aOzelllik = "Klimalı";
        ad.Iladib = "IZMIR";
        ad.ilceadib = "BORNOVA";
        ad.mahalleadib = "Kazımdirik";
        ad.tarih = "2026-12-01 10:00:00";
        ad.basTarih = "2026-9-7";
        ad.bitTarih = "2027-6-18";
        ad.basSaat = "7:5";
        ad.bitSaat = "16:30";
        ad.ucret = "null"; // the text "null" counts as absent
        IlanRow r = IlanRow::from(ad);
        // Make, two spaces, model, a line break, the capacity with "+1", then the features: "Ford
        // Transit \n16+1 Klimalı".
        QCOMPARE(r.aracBilgileri, QStringLiteral("Ford  Transit \n16+1 Klimalı"));
        QCOMPARE(r.yer, QStringLiteral("IZMIR BORNOVA Kazımdirik"));
        // Dates and times are passed through as written, not reformatted: "2026-9-7 2027-6-18 -
        // 7:5-16:30".
        QCOMPARE(r.tarihSaat, QStringLiteral("2026-9-7 2027-6-18 - 7:5-16:30"));
        QCOMPARE(r.ucret, QStringLiteral("Veri Yok"));
        QCOMPARE(r.olusturma, QStringLiteral("2026-12-01 10:00:00"));
        // Without mesaj, the subtitle prefix is followed by "Veri Yok".
        QCOMPARE(r.altBaslik, QStringLiteral("Acıklama: Veri Yok"));
        // The image path comes from KategoriID, so 3 gives qrc:/assets/3.png.
        QCOMPARE(r.image, QStringLiteral("qrc:/assets/3.png"));

        // The tested member decides: without make, place or creation date the row says "Veri Yok"
        // even though other members of the row are there.
        ad.aMarka.reset();
        // The text "null" counts as absent here too, as it did for ucret.
        ad.Iladib = "null";
        ad.tarih.reset();
        ad.mesaj = "Klimalı araç";
        r = IlanRow::from(ad);
        QCOMPARE(r.aracBilgileri, QStringLiteral("Veri Yok"));
        QCOMPARE(r.yer, QStringLiteral("Veri Yok"));
        QCOMPARE(r.tarihSaat, QStringLiteral("Veri Yok"));
        QCOMPARE(r.altBaslik, QStringLiteral("Acıklama: Klimalı araç"));
    }

    // Only the exact string "1" marks an ad approved; a leading space, a leading zero, another
    // word or no value leave it unapproved.
    void approvalBadge_data()
    {
        QTest::addColumn<QVariant>("aktifmi"); // invalid: absent
        QTest::addColumn<bool>("onayli");
        QTest::newRow("\"1\"") << QVariant("1") << true;
        QTest::newRow("\"0\"") << QVariant("0") << false;
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("\" 1\"") << QVariant(" 1") << false;
        QTest::newRow("\"01\"") << QVariant("01") << false;
        QTest::newRow("\"evet\"") << QVariant("evet") << false;
    }
    void approvalBadge()
    {
        QFETCH(QVariant, aktifmi);
        QFETCH(bool, onayli);
        IlanlarResponse ad;
        // An invalid QVariant leaves aktifmi unset, which covers the absent case.
        if (aktifmi.isValid())
            ad.aktifmi = aktifmi.toString();
        QCOMPARE(IlanRow::from(ad).onayli, onayli);
    }

    void contactLinks()
    {
        // mailto accepts a plain address and returns an invalid QUrl for one with a query, another
        // scheme or an empty string.
        QCOMPARE(ContactLinks::mailto("ali@example.com").toString(), QStringLiteral("mailto:ali@example.com"));
        QVERIFY(!ContactLinks::mailto("ali@example.com?body=x").isValid());
        QVERIFY(!ContactLinks::mailto("javascript:alert(1)").isValid());
        QVERIFY(!ContactLinks::mailto("").isValid());
        // tel keeps digits and a leading plus and drops spaces and parentheses, so "+90 (532) 444"
        // becomes tel:+90532444; text with no digits gives an invalid URL.
        QCOMPARE(ContactLinks::tel("0532 444 33 22").toString(), QStringLiteral("tel:05324443322"));
        QCOMPARE(ContactLinks::tel("+90 (532) 444").toString(), QStringLiteral("tel:+90532444"));
        QVERIFY(!ContactLinks::tel("yok").isValid());
    }

    void contactActionsSayWhatHappened()
    {
        ItemDetailsDialogBoxState dialog(services(), nullptr);
        // kopyala puts the text on the system clipboard and confirms it on the message bar.
        dialog.kopyala("5321112233");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5321112233"));
        QCOMPARE(messages, QStringList { "Kopyalandı" });

        // The desktop's opener is looked up on PATH at each call until one is found: first none.
        QTemporaryDir bin;
        // PATH is pointed at an empty temporary directory and the browser variables are unset, so
        // no opener can be found; the guard restores PATH when the test ends.
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        // The warnings Qt gives for an unopened link are declared as expected, so they do not fail
        // the test, and each must appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect .*tel:05321112233"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect .*mailto:hasan@example.com"));
        QVERIFY(!dialog.telefonAc("0532 111 22 33"));
        QVERIFY(!dialog.epostaAc("hasan@example.com"));
        // Without digits the link is invalid, so this call also fails and shows the same message.
        QVERIFY(!dialog.telefonAc("yok")); // no number in it: nothing to open either
        QCOMPARE(
            messages, (QStringList { "Kopyalandı", "Bağlantı açılamadı", "Bağlantı açılamadı", "Bağlantı açılamadı" }));

        // An xdg-open that notes what it was given: the links reach it and nothing is said.
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // A shell script that appends its first argument to a log file named after the script.
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
        opener.close();
        // Made executable for its owner so the search on PATH can run it.
        QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
        messages.clear();
        QVERIFY(dialog.telefonAc("+90 532 111 22 33"));
        QVERIFY(dialog.epostaAc("hasan@example.com"));
        // Reads the script's log as lines; it stays empty until the script has written.
        const auto opened = [&] {
            QFile log(bin.filePath("xdg-open.log"));
            return log.open(QIODevice::ReadOnly) ? log.readAll().split('\n') : QList<QByteArray> {};
        };
        // Each of the two links ends with a newline, so splitting gives three parts, the last one
        // empty.
        QTRY_COMPARE(opened().size(), 3); // two lines and the empty rest
        // The spaced number reaches the opener cleaned up as tel:+905321112233.
        QVERIFY(opened().contains("tel:+905321112233"));
        QVERIFY(opened().contains("mailto:hasan@example.com"));
        QVERIFY(messages.isEmpty());
    }

    // Only the number 1 counts as sent; other 200 answers show the refusal caption, while a failed
    // request restores the starting caption.
    void notifyStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("sent");
        QTest::newRow("1") << 200 << QByteArray("1") << "Bilgiler Gonderildi" << true;
        QTest::newRow("0") << 200 << QByteArray("0") << "!Bilgiler gönderilemedi" << false;
        QTest::newRow("\"1\"") << 200 << QByteArray("\"1\"") << "!Bilgiler gönderilemedi" << false;
        QTest::newRow("500") << 500 << QByteArray("1") << "İlgilendiğini İlet" << false;
    }
    void notifyStates()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, caption);
        QFETCH(bool, sent);
        backend.answer(status, answer);
        ItemDetailsDialogBoxState dialog(services(), nullptr);
        // setFcmtoken supplies the "to" value of the notification body.
        dialog.setFcmtoken("owner-token");
        QCOMPARE(dialog.durumYazisi(), QStringLiteral("İlgilendiğini İlet"));
        dialog.bildir();
        // busy is true right after bildir(), before any answer.
        QVERIFY(dialog.busy());
        dialog.bildir(); // a second press while on its way sends nothing
        QVERIFY(idle([&] { return dialog.busy(); }));
        QCOMPARE(backend.requests.size(), 1);
        QVERIFY(backend.requests[0].body.endsWith(R"("to":"owner-token"})"));
        QCOMPARE(dialog.durumYazisi(), caption);
        QCOMPARE(dialog.gonderildi(), sent);
        dialog.bildir(); // sent stays sent; refused or failed may try again
        QVERIFY(idle([&] { return dialog.busy(); }));
        QCOMPARE(backend.requests.size(), sent ? 1 : 2);
    }

    void postStartValuesGoOutUntouched()
    {
        // The answer 0 is a refusal, so the form stays unsent.
        backend.answer(200, "0");
        IlanGonderPageState form(services(), nullptr);
        QCOMPARE(form.tarihYazisi(), QStringLiteral("Tarih Aralığı Secin"));
        QCOMPARE(form.gidisYazisi(), QStringLiteral("Gidiş"));
        QCOMPARE(form.donusYazisi(), QStringLiteral("Donüs"));
        QCOMPARE(form.gonderYazisi(), QStringLiteral("Gonder"));
        form.setMahalle("Akbudak");
        form.setBaslik("İş arıyorum");
        form.setMesaj("Açıklama");
        form.gonder();
        QVERIFY(idle([&] { return form.busy(); }));
        QCOMPARE(backend.requests.size(), 1);
        // Untouched start texts go out verbatim as bas, basSaat and bitSaat; KategoriID defaults
        // to "1", and il, ilce, bit and ucret stay null.
        QCOMPARE(QString::fromUtf8(backend.requests[0].body),
            QStringLiteral(
                R"({"UserId":"7","token":"tok-7","KategoriID":"1","il":null,"ilce":null,"mahalle":"Akbudak",)"
                R"("bas":"Tarih Aralığı Secin","bit":null,"ucret":null,"basSaat":"Gidiş","bitSaat":"Donüs",)"
                R"("baslik":"İş arıyorum","mesaj":"Açıklama"})"));
        // Refused: nothing changes, nothing is said, and it can be sent again.
        QCOMPARE(form.gonderYazisi(), QStringLiteral("Gonder"));
        QVERIFY(!form.gonderildi());
        QVERIFY(messages.isEmpty());
    }

    // Columns give the neighbourhood, title and description typed in, and the three error texts
    // expected after gonder(), in that order.
    void postValidation_data()
    {
        QTest::addColumn<QString>("mahalle");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("errors"); // mahalle, baslik, mesaj
        // The error texts for the neighbourhood, the title and the description.
        const QString m = "İl ilce mahalle!", b = "Başlık Boş gecilemez!", a = "Acıklama Boş gecilemez";
        QTest::newRow("all filled") << "x"
                                    << "y"
                                    << "z" << QStringList { "", "", "" };
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << QStringList { m, b, a };
        // Only emptiness is checked, so a single space passes as a title.
        QTest::newRow("blank title is a title") << "x"
                                                << " "
                                                << "z" << QStringList { "", "", "" };
        QTest::newRow("no neighbourhood") << ""
                                          << "y"
                                          << "z" << QStringList { m, "", "" };
        QTest::newRow("no description") << "x"
                                        << "y"
                                        << "" << QStringList { "", "", a };
    }
    void postValidation()
    {
        QFETCH(QString, mahalle);
        QFETCH(QString, baslik);
        QFETCH(QString, mesaj);
        QFETCH(QStringList, errors);
        backend.answer(200, "0");
        IlanGonderPageState form(services(), nullptr);
        form.setMahalle(mahalle);
        form.setBaslik(baslik);
        form.setMesaj(mesaj);
        QVERIFY(form.baslikHata().isEmpty()); // not while typing
        form.gonder();
        QCOMPARE((QStringList { form.mahalleHata(), form.baslikHata(), form.mesajHata() }), errors);
        QVERIFY(idle([&] { return form.busy(); }));
        // A request goes out only when all three error texts are empty.
        QCOMPARE(backend.requests.size(), errors.join("").isEmpty() ? 1 : 0);
    }

    void postTextFormsAndCategory()
    {
        backend.answer(200, "0");
        IlanGonderPageState form(services(), nullptr);
        // The range runs from 2021-12-28 to 2022-01-01, and the caption shows only the start date.
        form.setTarihAraligi(QDate(2021, 12, 28), QDate(2022, 1, 1));
        // Times and the end date are written without zero padding: 9:05 becomes "9:5" and
        // 2022-01-01 becomes "2022-1-1".
        form.setGidis(QTime(9, 5));
        form.setDonus(QTime(17, 30));
        // Category index 3 goes out as KategoriID "4", one more than the index.
        form.setKategoriIndex(3);
        QCOMPARE(form.tarihYazisi(), QStringLiteral("2021-12-28"));
        QCOMPARE(form.gidisYazisi(), QStringLiteral("9:5"));
        QCOMPARE(form.kategoriIndex(), 3);
        form.setMahalle("x");
        form.setBaslik("y");
        form.setMesaj("z");
        // An empty fee goes out as an empty string, not null.
        form.setUcret("");
        form.gonder();
        QVERIFY(idle([&] { return form.busy(); }));
        const QByteArray body = backend.requests.value(0).body;
        QVERIFY(body.contains(R"("KategoriID":"4")"));
        QVERIFY(body.contains(R"("bas":"2021-12-28","bit":"2022-1-1","ucret":"","basSaat":"9:5","bitSaat":"17:30")"));
    }

    void postPickersAndPlace()
    {
        backend.answer(200, "0");
        IlanGonderPageState form(services(), nullptr);
        // bugun is replaced by a fixed day so that the calendar's bounds and starting range can be
        // checked.
        form.bugun = [] { return QDate(2026, 12, 15); };
        // Waits for the province names to load before the picker is opened.
        QTRY_VERIFY(form.secim()->illerHazir());
        // The picker's answer, the index of İzmir in the name list, is queued before the modal
        // opens.
        confirmAnswers << int(form.secim()->ilIsimleri().indexOf("İzmir"));
        form.secim()->_ilSecmeSayfasinaGit();
        QTRY_VERIFY(form.secim()->ilSecildi());
        QCOMPARE(form.secim()->ilYazisi(), QStringLiteral("İzmir"));

        confirmAnswers << QVariant::fromValue(DateRange { QDate(2021, 12, 28), QDate(2022, 1, 1) });
        form.tarihSec();
        QTRY_COMPARE(form.tarihYazisi(), QStringLiteral("2021-12-28"));
        // asked.last() is the calendar modal; its setup property holds the bounds and the starting
        // range.
        const auto setup = asked.last().value("setup").value<CalendarSetup>();
        QCOMPARE(setup.first, QDate(2015, 1, 1));
        QCOMPARE(setup.last, QDate(2027, 12, 31)); // the coming school year can be chosen
        // With today set to 2026-12-15, the starting range is the seven days back to 2026-12-08.
        QCOMPARE(setup.initial, (DateRange { QDate(2026, 12, 8), QDate(2026, 12, 15) }));

        confirmAnswers << QVariant::fromValue(QTime(9, 5));
        form.gidisSec();
        QTRY_COMPARE(form.gidisYazisi(), QStringLiteral("9:5"));
        form.donusSec(); // dismissed: nothing changes
        // Four modals so far: province, calendar, departure time and the dismissed return time.
        QTRY_COMPARE(asked.size(), 4);
        form.setMahalle("Alsancak");
        form.setBaslik("y");
        form.setMesaj("z");
        form.gonder();
        QVERIFY(idle([&] { return form.busy(); }));
        // The province goes out as "IZMIR" although the caption showed "İzmir"; bitSaat keeps its
        // start text because the return time was dismissed.
        QVERIFY(backend.requests.value(0).body.contains(
            R"("il":"IZMIR","ilce":null,"mahalle":"Alsancak","bas":"2021-12-28","bit":"2022-1-1","ucret":null,"basSaat":"9:5","bitSaat":"Donüs")"));
    }

    void postSuccessHandsOverToTheShell()
    {
        backend.answer(200, "1");
        IlanGonderPageState form(services(), nullptr);
        // The delay before the history is replaced starts at 3000 ms; it is set to 50 through the
        // property system so QTRY can see the replacement.
        QCOMPARE(form.donusGecikmesi(), 3000);
        form.setProperty("donusGecikmesi", 50);
        form.setMahalle("x");
        form.setBaslik("y");
        form.setMesaj("z");
        form.gonder();
        form.gonder(); // in flight: nothing more is sent
        // Holds when the form is not busy or when at most one request has gone out.
        QVERIFY(!form.property("busy").toBool() || backend.requests.size() <= 1);
        QTRY_VERIFY(form.gonderildi());
        QCOMPARE(form.gonderYazisi(), QStringLiteral("Gonderildi"));
        QCOMPARE(
            messages, QStringList { "İlan gönderildi. Onaylanınca yayına alınacaktır. anasayfaya dönebilirsiniz" });
        // The replacement waits for donusGecikmesi after success, so nothing has been replaced
        // yet.
        QVERIFY(replacedBy.isEmpty()); // not at once
        QTRY_COMPARE(replacedBy, QStringList { "Home.qml" });
        // A sent form sends nothing more.
        form.gonder();
        QCOMPARE(backend.requests.size(), 1);
    }

    void ownAdsList()
    {
        backend.answer(200, R"([{"id":"5","baslik":"A","aktifmi":"1"},{"id":"6","baslik":"B","aktifmi":"0"}])");
        IlanlarimListPageState page(services(), nullptr);
        Utils::clearCurrentUser(); // the user was taken when the page was made
        page.yukle();
        // yukle() turns loading on at once.
        QVERIFY(page.yukleniyor());
        QVERIFY(idle([&] { return page.yukleniyor(); }));
        // The body still carries user 7 and tok-7 after the sign-out: the ones taken when the page
        // was made.
        QCOMPARE(backend.requests[0].body, QByteArray(R"({"user_id":"7","token":"tok-7"})"));
        QCOMPARE(page.ilanlar()->count(), 2);
        // The second ad has aktifmi "0", so its row is not approved.
        QCOMPARE(page.ilanlar()->at(1).onayli, false);

        backend.answer(200, "[]");
        page.yukle();
        QVERIFY(idle([&] { return page.yukleniyor(); }));
        // An empty answer is a successful load with no ads and no error.
        QVERIFY(page.yuklendi() && page.ilanlar()->count() == 0 && page.hata().isEmpty());

        // A user record without a token still asks, with the token as null.
        Utils::_parent = Parent { "7", "Mehmet", "Yıldırım", std::nullopt, {}, "demo", {}, {} };
        // A new page takes the user who is signed in now.
        IlanlarimListPageState withoutToken(services(), nullptr);
        withoutToken.yukle();
        QVERIFY(idle([&] { return withoutToken.yukleniyor(); }));
        QCOMPARE(backend.requests.last().body, QByteArray(R"({"user_id":"7","token":null})"));
    }

    void ownAdsFailureEndsTheIndicator()
    {
        backend.answer(500, "[]");
        IlanlarimListPageState page(services(), nullptr);
        page.yukle();
        QVERIFY(idle([&] { return page.yukleniyor(); }));
        // A 500 on the own-ads read fails with the service's text, which becomes hata and one
        // message-bar text.
        QCOMPARE(page.hata(), QStringLiteral("Cannot get Servis"));
        QCOMPARE(messages.size(), 1);
        backend.answer(200, R"([{"id":"5"}])");
        page.yukle(); // "Yeniden Dene"
        QVERIFY(idle([&] { return page.yukleniyor(); }));
        // A successful reload clears the earlier error.
        QVERIFY(page.hata().isEmpty());
        QCOMPARE(page.ilanlar()->count(), 1);
    }

    // confirmed is the answer queued for the delete question: no, dismissed, or yes with the
    // server then accepting with 1 or refusing with 0. Only an accepted delete replaces the
    // history with Home.qml.
    void ownAdDelete_data()
    {
        QTest::addColumn<QVariant>("confirmed"); // invalid: dismissed
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("shell");
        QTest::newRow("no") << QVariant(false) << QByteArray("1") << 0 << false;
        QTest::newRow("dismissed") << QVariant() << QByteArray("1") << 0 << false;
        QTest::newRow("yes, accepted") << QVariant(true) << QByteArray("1") << 1 << true;
        QTest::newRow("yes, refused") << QVariant(true) << QByteArray("0") << 1 << false;
    }
    void ownAdDelete()
    {
        QFETCH(QVariant, confirmed);
        QFETCH(QByteArray, answer);
        QFETCH(int, requests);
        QFETCH(bool, shell);
        backend.answer(200, answer);
        // A dismissed row queues nothing, so the modal handler dismisses the question.
        if (confirmed.isValid())
            confirmAnswers << confirmed;
        IlanlarimListPageState page(services(), nullptr);
        // The delete request is held so that siliniyor can be seen while it waits.
        backend.hold();
        page.sil("55");
        if (requests) { // a request on its way keeps "Sil" disabled
            QVERIFY(QTest::qWaitFor([&] { return backend.requests.size() == 1; }, 10000));
            QCOMPARE(page.siliniyor(), QStringLiteral("55"));
            // A second delete while 55 is on its way asks no second question and sends nothing.
            page.sil("56");
        }
        backend.release();
        // Waits until siliniyor is empty again, whatever the answer was.
        QVERIFY(idle([&] { return !page.siliniyor().isEmpty(); }));
        QCOMPARE(questions, QStringList { "İlanı silmek istediğinize eminmisiniz?" });
        QCOMPARE(backend.requests.size(), requests);
        if (requests)
            QCOMPARE(backend.requests[0].body, QByteArray(R"({"user_id":"7","token":"tok-7","id":"55"})"));
        QCOMPARE(replacedBy, shell ? QStringList { "Home.qml" } : QStringList {});
        // No outcome writes to the message bar, refusals included.
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestAdsStates)
#include "tst_ads_states.moc"
