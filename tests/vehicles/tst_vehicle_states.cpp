/*
 * Drives AraclarimListPageState, NewCarDialogBoxState and EditCarDialogBoxState without loading
 * any QML, against a FakeBackend. Three hooks set up once in initTestCase record what the screens
 * would do: message bar texts, modal requests from the Navigator, and replace-all navigations. A
 * page's fetch sends the list request and fills records() and the cards model, or sets failed and
 * shows one message. sil and duzenle raise confirm and edit modals, which the test answers or
 * dismisses in place of the user. The dialogs validate on save, then send to the back end. A reply
 * of 1 marks them done and replaces all navigation with the Home screen.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "components/pickers.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/scanned_store.h"
#include "support/view_harness.h"
#include "vehicles/AraclarimListPageState.h"
#include "vehicles/EditCarDialogBoxState.h"
#include "vehicles/NewCarDialogBoxState.h"
#include "vehicles/vehicle_fixtures.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The list page and the two dialogs, driven through their state classes against a fake back end.
// Modal questions are answered here, as the dialogs would answer them.
class TestVehicleStates : public QObject {
    Q_OBJECT

    FakeBackend backend;
    std::unique_ptr<App> app;
    // Texts the message bar showed, in order.
    QStringList messages;
    // Modal requests in the order raised, held through QPointer, so a request deleted after it is
    // answered reads as null.
    QList<QPointer<ModalRequest>> asked;
    // Target pages of replace-all navigations. Each one must use the Fade transition.
    QList<QUrl> replacedAll;

    Services services() { return app->services(); }
    // Identifies a modal by its QML file name alone, ignoring the scheme and folder of its URL.
    static QString name(const ModalRequest* r) { return r->source().fileName(); }

    // A card's roles as the view reads them.
    static QVariantMap cardOf(const AraclarimListPageState& s, int card) { return s.cards()->get(card); }

    // An add dialog whose form passes every check, with all four required dates picked.
    void fillIn(CarDialogState& s)
    {
        s.setModel("Transit");
        s.setPlaka("55c222");
        s.setAciklama("Yeni araç");
        s.datePicked("M", QDate(2027, 3, 1));
        s.datePicked("S", QDate(2027, 3, 2));
        s.datePicked("E", QDate(2027, 3, 3));
        // Y fills the maintenance date field aBakimt. The kasko tile K stays unpicked, so the
        // dialog's fill-in applies to it.
        s.datePicked("Y", QDate(2026, 12, 1));
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService());
        // Connected once for the whole case. init clears what they collect.
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        connect(app->navigator(), &Navigator::modalRequested, this, [this](ModalRequest* r) { asked << r; });
        connect(app->navigator(), &Navigator::replaceAllRequested, this,
            [this](const QUrl& page, Navigator::Transition t, const QVariantMap&) {
                // A failing QCOMPARE here returns only from the lambda, but QtTest still records
                // the failure against the running test.
                QCOMPARE(t, Navigator::Fade);
                replacedAll << page;
            });
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
        asked.clear();
        replacedAll.clear();
        // Every expected request body hard-codes this user and token.
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    void listShowsCardsWithCountdowns()
    {
        const QDate today = QDate::currentDate();
        // The fixture's dates are built relative to today, so the countdowns below stay fixed
        // whatever day the test runs.
        backend.answer(200, VehicleFixtures::list(today));
        AraclarimListPageState list(services(), nullptr);
        // The page's clock is pinned to 14:00 today. An inspection date of yesterday at midnight
        // is 38 hours back and reads -1, and today at midnight is 14 hours back and reads 0.
        list.setClock([&] { return QDateTime(today, QTime(14, 0)); });
        Utils::_parent = Parent { "8", {}, {}, "other" }; // the page keeps the user it was made for
        list.fetch();
        // loading turns on as soon as fetch is called, before any reply arrives.
        QVERIFY(list.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        // The body still carries user 7's id and token, so the page took its identity when it was
        // made, not when it fetched.
        QCOMPARE(backend.requests.at(0).body, QByteArray(R"({"user_id":"7","token":"tok"})"));
        QCOMPARE(list.cards()->count(), 3);
        QVERIFY(!list.empty() && !list.failed());

        const QVariantMap first = cardOf(list, 0);
        QCOMPARE(first.value("muayeneText").toString(), QStringLiteral("-1 Gün\n   Kaldı")); // inspection yesterday
        QCOMPARE(first.value("muayeneOverdue").toBool(), true);
        QCOMPARE(first.value("egsozText").toString(), QStringLiteral("0 Gün\n   Kaldı")); // exhaust today
        QCOMPARE(first.value("egsozOverdue").toBool(), false);
        // The kasko placeholder date gives a large negative count.
        QVERIFY(first.value("kaskoText").toString().startsWith("-")); // no casco: far behind
        QCOMPARE(first.value("kmYakan").toString(), QStringLiteral("0.81 Krş"));

        // Empty date texts count as now and stay empty in the record.
        const QVariantMap second = cardOf(list, 1);
        QCOMPARE(second.value("muayeneText").toString(), QStringLiteral("0 Gün\n   Kaldı"));
        QCOMPARE(second.value("kaskoText").toString(), QStringLiteral("Tarih Yok"));
        // kaskoKnown tells the view that an empty kasko date is no date at all, not a count.
        QCOMPARE(second.value("kaskoKnown").toBool(), false);
        QCOMPARE(list.records().at(1).aMuayene, std::optional<QString>(""));
        QCOMPARE(second.value("logo").toString(), QStringLiteral("qrc:/assets/araclogo/isuzu.png"));
    }

    void emptyAndFailedLists()
    {
        AraclarimListPageState list(services(), nullptr);
        backend.answer(200, "[]");
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        // An empty array is a successful empty list, not a failure, and it shows no message.
        QVERIFY(list.empty());
        QVERIFY(messages.isEmpty());

        // A failed fetch ends the busy state and says so once; trying again fetches anew.
        backend.answer(500, "[]");
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        // failed and empty are separate states, so a failed list is not reported as empty.
        QVERIFY(list.failed() && !list.empty());
        QCOMPARE(messages.size(), 1);
        backend.answer(200, R"([{"id":"1","a_yili":2015}])"); // a number where text belongs
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        QVERIFY(list.failed());
        // Three fetches send three requests: a page fetches anew each time instead of reusing an
        // earlier answer.
        QCOMPARE(backend.requests.size(), 3);
    }

    // The last list the back end gave stands in while the next is on its way, and after it could
    // not be had; it is the signed-in user's alone, and its key holds no token.
    void keptListStandsIn()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath("store.sqlite"));
        // Kept answers are keyed by the current user's id alone, so each account has its own list
        // and the token never enters the key.
        app->mobileApi()->keepListAnswersIn(&store, [] { return Utils::_parent.userId.value_or(QString()); });
        // Undoes the hookup even if a check fails early. The store lives in this test's temporary
        // directory, while the App lives for the whole case.
        auto stopKeeping = qScopeGuard([&] { app->mobileApi()->keepListAnswersIn(nullptr, {}); });
        Utils::_parent = Parent { "7", "Ali", "Kaya", "secret-token-4711" };

        AraclarimListPageState first(services(), nullptr);
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        first.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!first.loading(), 10000);
        const qsizetype keptRows = first.records().size();
        // Nothing has been kept yet, so the first page shows no banner.
        QVERIFY(keptRows > 1 && !first.kept()->shown());
        // Waits for the store's write to finish, so the next page finds the kept answer.
        store.settled().waitForFinished();

        // Shown at once with its time, then replaced by the fresh answer.
        AraclarimListPageState second(services(), nullptr);
        backend.answer(200, R"([{"id":"1","a_plaka":"34 AB 1"}])");
        // Holds the fresh reply back, so the kept rows can be seen while loading is still true.
        backend.hold();
        second.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(second.kept()->shown(), 10000);
        QVERIFY(second.loading());
        QCOMPARE(second.records().size(), keptRows);
        QCOMPARE(second.cards()->count(), keptRows);
        QVERIFY(second.kept()->text().startsWith(QStringLiteral("Son güncelleme: ")));
        backend.release();
        QTRY_VERIFY_WITH_TIMEOUT(!second.loading(), 10000);
        // A fresh answer hides the banner and clears its text, and the records become the single
        // fresh row.
        QVERIFY(!second.kept()->shown() && second.kept()->text().isEmpty());
        QCOMPARE(second.records().size(), 1);
        store.settled().waitForFinished();

        // A failed fetch keeps the kept rows under the offline banner instead of the failure card.
        AraclarimListPageState third(services(), nullptr);
        backend.answer(500, "[]");
        third.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!third.loading(), 10000);
        // With kept rows, a failure shows offline instead of failed, and the kept single row from
        // the second page stays.
        QVERIFY(third.kept()->offline() && !third.failed());
        QCOMPARE(third.records().size(), 1);
        QVERIFY(third.kept()->text().startsWith(QStringLiteral("Çevrimdışı: ")));
        QVERIFY(third.kept()->text().endsWith(QStringLiteral(" itibarıyla kayıtlı veriler gösteriliyor")));

        // Another account on this machine sees nothing of it.
        Utils::_parent = Parent { "8", {}, {}, "other" };
        AraclarimListPageState other(services(), nullptr);
        // The 500 reply queued above still applies, so this fetch fails too. User 8 has nothing
        // kept and sees the failure card.
        other.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!other.loading(), 10000);
        QVERIFY(other.failed() && !other.kept()->shown() && other.records().isEmpty());

        store.settled().waitForFinished();
        // The raw bytes of every file in the temporary directory: the plate from the last good
        // answer is there, and the token is not.
        const QByteArray bytes = ScannedStore::bytesIn(dir.path());
        QVERIFY(bytes.contains("34 AB 1"));
        QVERIFY(!bytes.contains("secret-token-4711"));
    }

    void deleteAsksThenDeletes_data()
    {
        QTest::addColumn<QVariant>("reply"); // the yes/no dialog's answer; invalid: dismissed
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("shellOpened");
        // clang-format off
        QTest::newRow("Hayır")      << QVariant(false) << QByteArray("1") << false << false;
        QTest::newRow("dismissed")  << QVariant() << QByteArray("1") << false << false;
        // Only a numeric 1, written as 1 or 1.0, opens the shell. A 0 or the JSON string "1"
        // counts as not done.
        QTest::newRow("Evet, 1")    << QVariant(true) << QByteArray("1") << true << true;
        QTest::newRow("Evet, 1.0")  << QVariant(true) << QByteArray("1.0") << true << true;
        QTest::newRow("Evet, 0")    << QVariant(true) << QByteArray("0") << true << false;
        QTest::newRow("Evet, \"1\"")<< QVariant(true) << QByteArray("\"1\"") << true << false;
        // clang-format on
    }
    void deleteAsksThenDeletes()
    {
        QFETCH(QVariant, reply);
        QFETCH(QByteArray, answer);
        QFETCH(bool, sent);
        QFETCH(bool, shellOpened);
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        AraclarimListPageState list(services(), nullptr);
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        // Forgets the list request, so the counts below cover the delete alone.
        backend.requests.clear();

        // Index 1 is the record with id 12, as the expected body shows.
        list.sil(1);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(name(asked[0]), QStringLiteral("ConfirmDialog.qml"));
        const QVariantMap p = asked[0]->properties();
        QCOMPARE(p.value("title").toString(), QStringLiteral("Onayla"));
        QCOMPARE(p.value("question").toString(), QStringLiteral("Aracı silmek istediğinize eminmisiniz?"));
        QCOMPARE(p.value("yesText").toString(), QStringLiteral("Evet"));
        QCOMPARE(p.value("noText").toString(), QStringLiteral("Hayır"));

        backend.answer(200, answer);
        // Holds the delete's reply back, so the in-flight state can be checked.
        backend.hold();
        // An invalid QVariant stands for a dialog closed without a choice.
        reply.isValid() ? asked[0]->answer(reply) : asked[0]->dismiss();
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(backend.requests.size(), 1, 10000);
            QCOMPARE(list.deletingId(), QStringLiteral("12")); // its button is disabled meanwhile
            list.sil(0); // no second delete while one is in flight
            // The second sil raised no new question.
            QCOMPARE(asked.size(), 1);
            QCOMPARE(backend.requests.at(0).body, QByteArray(R"({"user_id":"7","token":"tok","id":"12"})"));
        }
        backend.release();
        // deletingId is empty again once the reply is handled, or at once when nothing was sent.
        QTRY_VERIFY_WITH_TIMEOUT(list.deletingId().isEmpty(), 10000);
        QTest::qWait(50); // an answer that should change nothing has had its chance
        QCOMPARE(backend.requests.size(), sent ? 1 : 0);
        // A refused or unsent delete opens no shell.
        QCOMPARE(replacedAll, shellOpened ? QList<QUrl> { Navigator::screenUrl("Home") } : QList<QUrl> {});
        // The page never drops the row itself, so the cards stay at three in every case.
        QCOMPARE(list.cards()->count(), 3);
    }

    // The edit dialog gets a copy; the card's record changes only with what the back end took.
    void editWorksOnACopy()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        AraclarimListPageState list(services(), nullptr);
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        const Araclarim before = list.records().at(0);

        // duzenle raises the edit dialog as a modal that carries the record in its arac property.
        list.duzenle(0);
        QCOMPARE(name(asked.at(0)), QStringLiteral("EditCarDialogBox.qml"));
        EditCarDialogBoxState edit(services(), nullptr);
        // The dialog works on the record taken from the modal's property. Editing it there must
        // not reach the page's record.
        edit.setArac(asked[0]->properties().value("arac"));
        edit.setPlaka("34 YENİ 1");
        asked[0]->dismiss(); // closed with the cross
        // qWait(0) lets the queued handling of the dismissal run before the check.
        QTest::qWait(0);
        QCOMPARE(list.records().at(0), before);

        list.duzenle(0);
        Araclarim saved = before;
        saved.aPlaka = "34 YENİ 1";
        // Answering the modal with the saved record is how the page learns what the back end
        // accepted.
        asked[1]->answer(QVariant::fromValue(saved));
        QTRY_COMPARE(list.records().at(0).aPlaka, std::optional<QString>("34 YENİ 1"));
        // The card is rebuilt from the updated record, with the year before the plate.
        QCOMPARE(cardOf(list, 0).value("yiliPlaka").toString(), QStringLiteral("2018 34 YENİ 1"));
    }

    void addChecksEverythingAtOnce()
    {
        NewCarDialogBoxState add(services(), nullptr);
        add.setModel("Transit");
        // One save sets every field error at once instead of stopping at the first. Model is set
        // here, so only the plate and description errors appear.
        add.save();
        QCOMPARE(add.property("modelError").toString(), QString());
        QCOMPARE(add.property("plakaError").toString(), QStringLiteral("Plaka Boş gecilemez"));
        QCOMPARE(add.property("aciklamaError").toString(), QStringLiteral("Acıklama Boş gecilemez"));
        add.setModel("");
        add.save();
        QCOMPARE(add.property("modelError").toString(), QStringLiteral("Model Boş gecilemez"));
        // Field errors stay beside the fields and never reach the message bar.
        QVERIFY(messages.isEmpty());

        // The form passes; the dates do not: one message bar and nothing sent.
        add.setModel("Transit");
        add.setPlaka("55c222");
        add.setAciklama("x");
        add.datePicked("M", QDate(2027, 1, 4));
        add.datePicked("S", QDate(2027, 1, 5));
        add.datePicked("E", QDate(2027, 1, 6));
        add.save();
        // The date check runs only after the form checks pass, and it reports once through the
        // message bar. The text is compared exactly, trailing space included.
        QCOMPARE(messages, QStringList { "Kasko haric Tarihler boş gecilemez " });
        // This save clears the plate error left by the earlier one.
        QCOMPARE(add.property("plakaError").toString(), QString());
        QTest::qWait(50);
        QCOMPARE(backend.requests.size(), 0);
        QCOMPARE(add.record().aKasko, std::nullopt); // no fill-in before the checks pass
    }

    void addFillsInAndSendsOnce()
    {
        NewCarDialogBoxState add(services(), nullptr);
        // Counts successful saves, so a refused reply can be told apart from a success.
        QSignalSpy saved(&add, &CarDialogState::saved);
        fillIn(add);
        add.setOdeneny("250"); // typed: kept
        add.setGidenk(""); // typed and cleared: sent empty
        // The add dialog sends this choice as isuzu, as the body below shows.
        add.chooseMarka(NewCarDialogBoxState::markalar().indexOf("İsuzu"));
        // Unchosen fuel and year pickers still show their hint texts.
        QCOMPARE(add.markaShown(), QStringLiteral("İsuzu"));
        QCOMPARE(add.yakitShown(), QStringLiteral("Yakıt"));
        QCOMPARE(add.yiliShown(), QStringLiteral("Yılı"));

        backend.answer(200, "0");
        backend.hold();
        add.save();
        // saving turns on at once, before any reply.
        QVERIFY(add.saving());
        add.save(); // a second press while the first is in flight sends nothing
        QTRY_COMPARE_WITH_TIMEOUT(backend.requests.size(), 1, 10000);
        // Fill-ins at work: the unpicked kasko date and the untyped kilometres go out as
        // placeholder values, while the unchosen fuel and year go out as null.
        QCOMPARE(backend.requests.at(0).body,
            QByteArray(R"({"user_id":"7","token":"tok","a_marka":"isuzu","a_model":"Transit","a_yakit":null,)"
                       R"("a_yili":null,"a_plaka":"55c222","a_muayene":"2027-03-01","a_sigorta":"2027-03-02",)"
                       R"("a_egsoz":"2027-03-03","a_kasko":"2000-10-10","a_bakimt":"2026-12-01","a_bakimk":"1",)"
                       R"("a_odeneny":"250","a_gidenk":"","a_not":"Yeni araç"})"));
        backend.release();
        QTRY_VERIFY_WITH_TIMEOUT(!add.saving(), 10000);
        // A reply of 0 is a refusal. The caption says so, and the dialog stays open and usable.
        QCOMPARE(add.buttonCaption(), QStringLiteral("Eklenemedi"));
        QVERIFY(!add.done());
        QVERIFY(replacedAll.isEmpty());

        // Saved again (the button stayed usable): 1 closes the dialog and opens a fresh shell.
        backend.answer(200, "1");
        add.save();
        QTRY_VERIFY_WITH_TIMEOUT(add.done(), 10000);
        QCOMPARE(backend.requests.size(), 2);
        QCOMPARE(add.buttonCaption(), QStringLiteral("Eklendi"));
        QCOMPARE(replacedAll, QList<QUrl> { Navigator::screenUrl("Home") });
        // saved fired once, for the success only.
        QCOMPARE(saved.size(), 1);
        add.save(); // done: the button does nothing
        QTest::qWait(50);
        QCOMPARE(backend.requests.size(), 2);
    }

    void addWithCascoPickedAndAFailedRequest()
    {
        NewCarDialogBoxState add(services(), nullptr);
        fillIn(add);
        // Kasko is picked this time, so its date replaces the fill-in.
        add.datePicked("K", QDate(2027, 6, 1));
        add.chooseYakit(2);
        // Year index 0 is the current year, since the year list counts down from the year it is
        // given.
        add.chooseYili(0);
        backend.answer(503, "1");
        add.save();
        QTRY_VERIFY_WITH_TIMEOUT(!add.saving(), 10000);
        const QByteArray body = backend.requests.at(0).body;
        QVERIFY(body.contains(
            "\"a_yakit\":\"LPG\",\"a_yili\":\"" + QByteArray::number(QDate::currentDate().year()) + "\""));
        QVERIFY(body.contains(R"("a_kasko":"2027-06-01")"));
        // 503 is a failed request, and the caption stays unchanged.
        QCOMPARE(add.buttonCaption(), QStringLiteral("Ekle")); // a failure changes no caption
        QVERIFY(!add.done());
    }

    void editSendsTheRecordAsItStands()
    {
        backend.answer(200, VehicleFixtures::list(QDate::currentDate()));
        AraclarimListPageState list(services(), nullptr);
        list.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        backend.requests.clear();

        EditCarDialogBoxState edit(services(), nullptr);
        edit.setRecord(list.records().at(1)); // isuzu, empty dates, no maintenance date
        QCOMPARE(edit.property("title").toString(), QStringLiteral("Düzenle"));
        QCOMPARE(edit.buttonCaption(), QStringLiteral("Düzenle"));
        QCOMPARE(edit.caption("M"), QStringLiteral("Muayene Bitiş Tarihi"));
        QCOMPARE(edit.caption("K"), QStringLiteral("Kasko Tarihi"));
        QCOMPARE(edit.caption("Y"), QStringLiteral("Bakım Tarihi"));
        // In the edit dialog the make picker keeps a fixed hint instead of the record's make,
        // while the year picker shows the record's year.
        QCOMPARE(edit.markaShown(), QStringLiteral("Araciniz"));
        QCOMPARE(edit.yiliShown(), QStringLiteral("2015"));
        // The long model text is kept whole.
        QCOMPARE(edit.model(), QStringLiteral("Novo Lux Okul Servisi Uzun Şasi Yüksek Tavan"));

        backend.answer(200, "0");
        edit.save();
        // A reply of 0 leaves the edit dialog open with the same failure caption the add dialog
        // uses.
        QTRY_COMPARE_WITH_TIMEOUT(edit.buttonCaption(), QStringLiteral("Eklenemedi"), 10000);
        QVERIFY(!edit.done() && !edit.saving());
        // Edit puts id between user_id and token, as the change call in ChildrenService does.
        QVERIFY(backend.requests.at(0).body.startsWith(R"({"user_id":"7","id":"12","token":"tok","a_marka":"isuzu",)"));
        // Edit sends the record as it stands, with no fill-ins: empty dates go out as empty
        // strings and the missing maintenance date as null.
        QVERIFY(backend.requests.at(0).body.contains(R"("a_muayene":"","a_sigorta":"","a_egsoz":"","a_kasko":"",)"
                                                     R"("a_bakimt":null,)"));

        // Choosing a make keeps the hint on the picker and goes into the record.
        edit.chooseMarka(EditCarDialogBoxState::markalar().indexOf("İsuzu"));
        QCOMPARE(edit.markaShown(), QStringLiteral("Araciniz"));
        // Index 1 of yakitEntries, sent as Benzin below.
        edit.chooseYakit(1);
        QCOMPARE(edit.yakitShown(), QStringLiteral("Yakıt"));
        backend.answer(200, "1");
        edit.save();
        QTRY_VERIFY_WITH_TIMEOUT(edit.done(), 10000);
        QCOMPARE(edit.buttonCaption(), QStringLiteral("Duzenlendi"));
        // The edit dialog sends its own spelling of the make unchanged.
        QVERIFY(backend.requests.at(1).body.contains(R"("a_marka":"İsuzu","a_model")"));
        QVERIFY(backend.requests.at(1).body.contains(R"("a_yakit":"Benzin")"));
        // One shell, from the success only.
        QCOMPARE(replacedAll.size(), 1);
    }

    // Each tile opens the date picker on the last picked date, weekdays only, within the years
    // around this one; a cancelled picker changes nothing.
    void datePickerFromTheTiles()
    {
        NewCarDialogBoxState add(services(), nullptr);
        const QDate today = QDate::currentDate();
        // _pickTime raises the date picker modal, with the tile's caption as its help text.
        add._pickTime("Muayene Tarihi", "M");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(name(asked[0]), QStringLiteral("DatePickerDialog.qml"));
        const auto setup = asked[0]->properties().value("setup").value<CalendarSetup>();
        // Nothing is picked yet, so the picker starts from today adjusted by pickerStart.
        QCOMPARE(setup.initial.first, CarDialogState::pickerStart(today, today));
        QCOMPARE(setup.first, QDate(today.year() - 5, 1, 1));
        QCOMPARE(setup.last, QDate(today.year() + 5, 1, 1));
        QVERIFY(setup.selectable);
        // The selectable callback rejects weekend days. The two rejected here are the Saturday and
        // Sunday that the pickerRules table names.
        QVERIFY(!setup.selectable(QDate(2026, 12, 19)) && !setup.selectable(QDate(2026, 12, 20)));
        QVERIFY(setup.selectable(QDate(2026, 12, 18)));
        QCOMPARE(setup.helpText, QStringLiteral("Muayene Tarihi"));
        QCOMPARE(setup.cancelText, QStringLiteral("Çıkış"));
        QCOMPARE(setup.confirmText, QStringLiteral("Tarihi Onayla"));

        // An answered date is stored as ISO text in the record and shown as the tile's caption.
        asked[0]->answer(QDate(2027, 2, 3));
        QTRY_COMPARE(add.caption("M"), QStringLiteral("2027-02-03"));
        QCOMPARE(add.record().aMuayene, std::optional<QString>("2027-02-03"));

        // The next picker, for another tile, opens on the date just picked.
        add._pickTime("Kasko Bitiş Tarihi", "K");
        QCOMPARE(asked.size(), 2);
        const auto next = asked[1]->properties().value("setup").value<CalendarSetup>();
        QCOMPARE(next.initial.first, QDate(2027, 2, 3));
        QCOMPARE(next.helpText, QStringLiteral("Kasko Bitiş Tarihi"));
        asked[1]->dismiss();
        QTest::qWait(0);
        // Dismissing leaves the tile on its caption and the field unset.
        QCOMPARE(add.caption("K"), QStringLiteral("Kasko Bitiş Tarihi"));
        QCOMPARE(add.record().aKasko, std::nullopt);

        add._pickTime("Arac Bakım Tarihi", "Y");
        asked[2]->answer(QDate(2024, 1, 9));
        QTRY_COMPARE(add.record().aBakimt, std::optional<QString>("2024-01-09"));
        // lastPicked follows the latest answer, whatever tile it came from.
        QCOMPARE(add.lastPicked(), QDate(2024, 1, 9));
    }

    void pickerLists()
    {
        // The two dialogs offer different make lists, and the edit list has two more entries.
        QCOMPARE(NewCarDialogBoxState::markalar().size(), 21);
        QCOMPARE(EditCarDialogBoxState::markalar().size(), 23);
        // The years run from the given one down to 2003: 2022 down to 2003 is 20 entries, and 2031
        // gives 29.
        QCOMPARE(CarDialogState::yilEntries(2022).size(), 20);
        QCOMPARE(CarDialogState::yilEntries(2031).first(), QStringLiteral("2031"));
        QCOMPARE(CarDialogState::yilEntries(2031).last(), QStringLiteral("2003"));
        // The order matters because the pickers choose by index.
        QCOMPARE(CarDialogState::yakitEntries(), (QStringList { "Mazot", "Benzin", "LPG" }));
    }

    void pickerRules_data()
    {
        QTest::addColumn<QDate>("lastPicked");
        QTest::addColumn<QDate>("start");
        // Today is taken as Tuesday 15 December 2026: picking runs from 2021-01-01 to 2031-01-01.
        // clang-format off
        QTest::newRow("a weekday stays")        << QDate(2026, 12, 15) << QDate(2026, 12, 15);
        // Weekend starts move forward to the following Monday.
        QTest::newRow("Saturday to Monday")     << QDate(2026, 12, 19) << QDate(2026, 12, 21);
        QTest::newRow("Sunday to Monday")       << QDate(2026, 12, 20) << QDate(2026, 12, 21);
        // Starts outside the range clamp to its nearer end.
        QTest::newRow("before the first day")   << QDate(2019, 5, 6) << QDate(2021, 1, 1);
        QTest::newRow("after the last day")     << QDate(2033, 5, 6) << QDate(2031, 1, 1);
        // clang-format on
    }
    void pickerRules()
    {
        QFETCH(QDate, lastPicked);
        QFETCH(QDate, start);
        const QDate today(2026, 12, 15);
        // The range runs from 1 January five years before today's year to 1 January five years
        // after it.
        QCOMPARE(CarDialogState::firstPickable(today), QDate(2021, 1, 1));
        QCOMPARE(CarDialogState::lastPickable(today), QDate(2031, 1, 1));
        QCOMPARE(CarDialogState::pickerStart(lastPicked, today), start);
        // Every start that pickerStart produces in these rows is itself pickable.
        QVERIFY(CarDialogState::isPickable(start));
        QVERIFY(!CarDialogState::isPickable(QDate(2026, 12, 19)));
        QVERIFY(!CarDialogState::isPickable(QDate(2026, 12, 20)));
        QVERIFY(CarDialogState::isPickable(QDate(2026, 12, 18)));
    }
};

QTEST_MAIN(TestVehicleStates)
#include "tst_vehicle_states.moc"
