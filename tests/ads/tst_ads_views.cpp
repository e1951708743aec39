/*
 * Drives the ad screens through a view harness that talks to a fake HTTP back end, and checks what
 * each page shows, with screenshots along the way. Each test first sets how the back end replies:
 * a fixed answer, a handler that builds replies, or hold and release to keep a reply pending. It
 * then builds a ViewHarness from the back end's settings, shows a page by name and waits on items
 * found by object name. init clears the recorded requests and sets the signed-in parent before any
 * view exists. The recorded requests are then checked to see which calls a screen made, or that it
 * made none.
 */
#include "ads/Ilanlar.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Imports the statically linked QML plugin so the pages the harness shows by name can be resolved.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::click;
using ViewHelpers::findItem;

// The ad screens as a person sees them, with screenshots.
class TestAdsViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    // Returns the item's text property, or a "<name missing>" marker, so a failed QCOMPARE names
    // the absent item instead of comparing against an empty string.
    static QString text(QQuickWindow* w, const QString& name)
    {
        QQuickItem* item = findItem(w, name);
        return item ? item->property("text").toString() : QStringLiteral("<%1 missing>").arg(name);
    }

    // True only when the item exists and is visible, so a negative check also passes when the item
    // was never created.
    static bool shown(QQuickWindow* w, const QString& name)
    {
        QQuickItem* item = findItem(w, name);
        return item && item->isVisible();
    }

    // The contact dialog has finished opening.
    static bool dialogOpen(ViewHarness& ui)
    {
        // Polls for up to 5000 ms for a dialog object whose opened property is true; the && means
        // the window is settled only after the dialog has opened.
        return QTest::qWaitFor(
                   [&] {
                       QObject* d = ui.find<QObject>("itemDetailsDialog");
                       return d && d->property("opened").toBool();
                   },
                   5000)
            && ViewHelpers::settle(ui.window);
    }

    // Builds the owner data handed to the contact dialog. Only fcmtoken varies: the contact dialog
    // test expects an empty token to hide the notify button and a non-empty one to show it.
    static QVariantMap owner(const QString& fcmtoken)
    {
        return { { "baslik", "Kullanıcı Bilgileri" },
            { "bildiri", "Kullanıcı iletişim bilgilerini sadece ilan detaylarını sormak için kullanabilirsiniz." },
            { "fname", "Hasan" }, { "lname", "Aydın" }, { "email", "hasan.aydin@example.com.tr" },
            { "tel", "5321112233" }, { "fcmtoken", fcmtoken } };
    }

private Q_SLOTS:
    // Runs after every test slot, including one that fails between hold and release.
    void cleanup() { backend.release(); } // a test that failed while holding leaves nothing held
    // Clears the recorded requests so each test counts only its own calls, and installs a fixed
    // parent before any page reads it.
    void init()
    {
        backend.requests.clear();
        Utils::_parent = Parent { "7", "Mehmet", "Yıldırım", "tok-7", {}, "demo", "5324443322", "demo@example.com" };
    }

    // The two ads differ in aktifmi: "1" must show the first badge text and "0" the second.
    void myAdsWithBothBadges()
    {
        backend.answer(200,
            R"([{"id":"5","KategoriID":"1","baslik":"Transit minibüsüme okul servisi arıyorum","mesaj":"Çankaya ve çevresinde okul servisi yapabilirim.","tarih":"2026-08-21 10:14:03","aktifmi":"1"},)"
            R"({"id":"6","KategoriID":"3","baslik":"Yedek şoför arıyorum","mesaj":"SRC belgeli şoför.","tarih":"2026-11-30 18:02:41","aktifmi":"0"}])");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanlarimListPage"));
        // Waiting for ownAd1 ensures both rows from the answer exist before their badges are read.
        QTRY_VERIFY(findItem(ui.window, "ownAd1"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(findItem(findItem(ui.window, "ownAd0"), "approvalBadge")->property("text").toString(),
            QStringLiteral("Onaylı"));
        QCOMPARE(findItem(findItem(ui.window, "ownAd1"), "approvalBadge")->property("text").toString(),
            QStringLiteral("Onaysız"));
        QVERIFY(ui.screenshot("ilanlarim"));

        // "Sil" asks first; "Hayır" sends nothing.
        backend.requests.clear();
        // The requests were cleared just before, so the final isEmpty check covers only the delete
        // flow and not the list fetch made when the page opened.
        click(ui.window, findItem(findItem(ui.window, "ownAd1"), "deleteButton"));
        QTRY_VERIFY(findItem(ui.window, "confirmNo"));
        QCOMPARE(text(ui.window, "confirmQuestion"), QStringLiteral("İlanı silmek istediğinize eminmisiniz?"));
        QVERIFY(ui.screenshot("ilanlarim-confirm"));
        click(ui.window, findItem(ui.window, "confirmNo"));
        QTRY_VERIFY(!shown(ui.window, "confirmNo"));
        // After "Hayır" the row's delete button must become usable again, not stay disabled as if
        // a request were pending.
        QTRY_VERIFY(findItem(findItem(ui.window, "ownAd1"), "deleteButton")->isEnabled());
        QVERIFY(backend.requests.isEmpty());
    }

    void myAdsEmptyAndFailed()
    {
        // An empty JSON array must give the empty card without a retry control.
        backend.answer(200, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanlarimListPage"));
        QTRY_VERIFY(shown(ui.window, "ownAdsCardText"));
        QCOMPARE(text(ui.window, "ownAdsCardText"), QStringLiteral("İlanınız Bulunmamaktadır"));
        QVERIFY(!shown(ui.window, "ownAdsRetry"));
        QVERIFY(ui.screenshot("ilanlarim-empty"));

        // Showing the page again on the same harness refetches. A 500 must show retry, hide the
        // busy indicator and report exactly one message.
        backend.answer(500, "[]");
        QVERIFY(ui.show("IlanlarimListPage"));
        QTRY_VERIFY(shown(ui.window, "ownAdsRetry"));
        QVERIFY(!shown(ui.window, "ownAdsBusy"));
        QCOMPARE(ui.messages, QStringList { "İlanlarınız getirilemedi." });
        QVERIFY(ui.screenshot("ilanlarim-failed"));
        // The retry answer carries only id, KategoriID and aktifmi, and ownAd0 must still appear,
        // so rows are built without the other fields.
        backend.answer(200, R"([{"id":"5","KategoriID":"2","aktifmi":"1"}])");
        click(ui.window, findItem(ui.window, "ownAdsRetry"));
        QTRY_VERIFY(findItem(ui.window, "ownAd0"));
    }

    void contactDialogWithAndWithoutNotify()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("PlaceholderPage", { { "title", "İlanlar" } }));
        // A stack QObject passed as the third argument to ask; it outlives every dialog opened in
        // this test.
        QObject owner;
        // Empty token: the dialog must open without the notify button.
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner(QString()), &owner);
        QVERIFY(dialogOpen(ui));
        QCOMPARE(text(ui.window, "ownerName"), QStringLiteral("Hasan Aydın"));
        QCOMPARE(text(ui.window, "phoneCardText"), QStringLiteral("5321112233"));
        QVERIFY(!shown(ui.window, "notifyButton"));
        QVERIFY(ui.screenshot("ilan-sahibi-bildirimsiz"));
        click(ui.window, findItem(ui.window, "itemDetailsClose"));
        QTRY_VERIFY(!shown(ui.window, "ownerName"));

        // Answer for the notify request the button sends.
        backend.answer(200, "1");
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner("push-101"), &owner);
        QVERIFY(dialogOpen(ui));
        QCOMPARE(text(ui.window, "notifyButton"), QStringLiteral("İlgilendiğini İlet"));
        QVERIFY(ui.screenshot("ilan-sahibi"));
        click(ui.window, findItem(ui.window, "notifyButton"));
        QTRY_COMPARE(text(ui.window, "notifyButton"), QStringLiteral("Bilgiler Gonderildi"));
        QVERIFY(!findItem(ui.window, "notifyButton")->isEnabled());
        // init cleared the requests and the first dialog sent nothing, so the count is exactly the
        // one notify call.
        QCOMPARE(backend.requests.size(), 1);
        QVERIFY(ui.screenshot("ilan-sahibi-gonderildi"));

        // Reopened: not sent again.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        // Escape closes the dialog; the notify button disappearing confirms the close.
        QTRY_VERIFY(!shown(ui.window, "notifyButton"));
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner("push-101"), &owner);
        QTRY_VERIFY(shown(ui.window, "notifyButton"));
        // The reopened dialog shows the button's initial text again, so the sent state does not
        // carry over between openings.
        QCOMPARE(text(ui.window, "notifyButton"), QStringLiteral("İlgilendiğini İlet"));
    }

    void boardWithACardExpanded()
    {
        // Only /ilanget is served; any other target gets 404. A body with page_number "2" gets 3
        // ads with ids 100 to 102, and any other body gets 10 ads with ids 1 to 10.
        backend.handle([](const FakeBackend::Request& r) {
            if (!r.target.endsWith("/ilanget"))
                return FakeBackend::Answer { 404, "application/json", "{}", {} };
            const bool second = r.body.contains(R"("page_number":"2")");
            QByteArray ads = "[";
            for (int i = 0; i < (second ? 3 : 10); ++i) {
                IlanlarResponse ad;
                ad.id = QString::number(i + (second ? 100 : 1));
                // Categories cycle through 1 to 4; for example i=1 gives "2".
                ad.KategoriID = QString::number(1 + i % 4);
                ad.baslik = i % 2 ? "Okul güzergahım için araç arıyorum" : "16+1 minibüsüme okul servisi arıyorum";
                // i = 0, 3, 6 and 9 get no description, so ad0 exercises the fallback subtitle.
                if (i % 3)
                    ad.mesaj = "Araç bakımları yapıldı, sigorta ve muayene güncel.";
                if (i == 1) // longer than any fixed line limit the open card could have
                    for (int line = 1; line <= 30; ++line)
                        *ad.mesaj += QStringLiteral("\n%1. durak: Okul önü").arg(line);
                ad.aMarka = "Ford";
                ad.aModel = "Transit";
                ad.aKapasite = "16";
                ad.aOzelllik = "Klimalı";
                ad.Iladib = "IZMIR";
                ad.ilceadib = "BORNOVA";
                ad.mahalleadib = "Kazımdirik Mahallesi";
                ad.basTarih = "2026-9-7";
                ad.bitTarih = "2027-6-18";
                ad.basSaat = "7:5";
                ad.bitSaat = "16:30";
                ad.ucret = "18.500 ₺ / ay";
                ad.tarih = "2026-12-14 18:30:00";
                // Serializes each ad through its own toJson, with a comma before every element
                // except the first.
                ads += QByteArray(i ? "," : "") + QByteArray::fromStdString(boost::json::serialize(ad.toJson()));
            }
            return FakeBackend::Answer { 200, "application/json; charset=utf-8", ads + "]", {} };
        });
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY(shown(ui.window, "ad0"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(text(ui.window, "fetchButton"), QStringLiteral("Getir"));
        // ad0 (i=0) has no mesaj, so the subtitle falls back to the "Veri Yok" text.
        QCOMPARE(findItem(findItem(ui.window, "ad0"), "adSubtitle")->property("text").toString(),
            QStringLiteral("Acıklama: Veri Yok"));
        QVERIFY(ui.screenshot("ilanlar"));

        click(ui.window, findItem(findItem(ui.window, "ad1"), "adHeader"));
        QTRY_VERIFY(shown(ui.window, "adDetails"));
        // The expected text joins aMarka and aModel, then on a new line aKapasite with "+1"
        // appended, then aOzelllik.
        QCOMPARE(findItem(findItem(ui.window, "ad1"), "detail_aracBilgileri")->property("text").toString(),
            QStringLiteral("Ford  Transit \n16+1 Klimalı"));
        QVERIFY(ViewHelpers::settle(ui.window));
        // Open, the whole description shows (over 30 lines), closed two lines.
        QQuickItem* description = findItem(findItem(ui.window, "ad1"), "adSubtitle");
        // ad1 has 31 description lines (one base line plus 30 stops), so more than 30 rendered
        // lines means no line limit is applied while it is open.
        QVERIFY(description->property("lineCount").toInt() > 30);
        QVERIFY(!description->property("truncated").toBool());
        // ad2 is closed and must stay at two lines or fewer.
        QVERIFY(findItem(findItem(ui.window, "ad2"), "adSubtitle")->property("lineCount").toInt() <= 2);
        QVERIFY(ui.screenshot("ilanlar-acik"));

        // "İletişim" looks the owner up: the button is busy meanwhile; the lookup fails and says so.
        auto* list = findItem(ui.window, "adList");
        QQuickItem* contact = findItem(findItem(ui.window, "ad1"), "contactButton");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // Scrolls so the contact button sits mid-list; the click is delivered through the window
        // and needs the button to be on screen.
        list->setProperty("contentY", contact->mapToItem(content, { 0, 0 }).y() - list->height() / 2);
        QVERIFY(ViewHelpers::settle(ui.window));
        // Holds the next request unanswered so the busy state can be inspected.
        backend.hold();
        click(ui.window, contact);
        QTRY_VERIFY(backend.requests.last().target.endsWith("/ilandetay"));
        // ad1 was built with i=1, so its id is 1+1 = "2".
        QCOMPARE(backend.requests.last().body, QByteArray(R"({"id":"2"})"));
        QVERIFY(!contact->isEnabled());
        QVERIFY(findItem(contact, "circleBusy")->isVisible());
        QVERIFY(ui.screenshot("ilanlar-iletisim-bekliyor"));
        // The handler answers /ilandetay with 404, so the lookup fails: the button re-enables, one
        // message is shown and no dialog opens.
        backend.release();
        QTRY_VERIFY(contact->isEnabled());
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(!shown(ui.window, "itemDetailsDialog"));

        // The expected request has KategoriID "3" for segment2.
        click(ui.window, findItem(ui.window, "segment2"));
        QTRY_VERIFY(backend.requests.last().body.contains(R"("KategoriID":"3")"));
        QTRY_VERIFY(shown(ui.window, "ad0"));
        QVERIFY(findItem(ui.window, "segment2")->property("selected").toBool());
    }

    // The next page fails while the header is scrolled away: the ads stay, the header comes back,
    // the retry row follows the last ad, and the last row clears "Ekle" at the end of the list.
    void boardAfterAFailedPage()
    {
        // Captured by reference, so the handler reads the current value on each request; setting
        // it to 200 later makes the retried page succeed.
        int secondPage = 500;
        backend.handle([&](const FakeBackend::Request& r) {
            const bool first = r.body.contains(R"("page_number":"1")");
            // Only a non-first page is held, and only while it is set to fail, which leaves time
            // to scroll the header away before the failure arrives.
            if (!first && secondPage == 500)
                backend.hold(); // answered when the test releases it
            QByteArray ads = "[";
            // The first page yields ids 0 to 9 and later pages ids 100 to 102, so ad9 is the last
            // ad of the first page.
            for (int i = 0; i < (first ? 10 : 3); ++i)
                ads += QByteArray(i ? "," : "") + R"({"id":")" + QByteArray::number(first ? i : 100 + i)
                    + R"(","KategoriID":"2","baslik":"Okul servisi )" + QByteArray::number(first ? i : 100 + i)
                    + R"(","mesaj":"Sabah 7:00, akşam 16:30."})";
            return FakeBackend::Answer { first ? 200 : secondPage, "application/json; charset=utf-8", ads + "]", {} };
        });
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanPage"));
        // Waits for two requests, the second of which the handler holds.
        QTRY_COMPARE(backend.requests.size(), 2);
        auto* list = findItem(ui.window, "adList");
        // The header is found as the parent of the page's back button.
        QQuickItem* header = ui.find("ilanPage")->findChild<QQuickItem*>("backButton")->parentItem();
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QVERIFY(ViewHelpers::settle(ui.window));
        QTRY_VERIFY(header->y() < -100); // scrolled away
        backend.release();
        QTRY_VERIFY(shown(ui.window, "retryText"));
        // After the failure the header must slide back to y 0 even though the list is still
        // scrolled to the end.
        QTRY_COMPARE(header->y(), 0.0);
        QVERIFY(shown(ui.window, "ad9"));
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QVERIFY(ViewHelpers::settle(ui.window));
        QQuickItem* retry = findItem(ui.window, "retryText");
        // In scene coordinates the retry row must lie below ad9, so it follows the ads instead of
        // replacing them.
        QVERIFY(retry->mapToScene({ 0, 0 }).y() > findItem(ui.window, "ad9")->mapToScene({ 0, 0 }).y());
        QVERIFY(ui.screenshot("ilanlar-sayfa-hatasi"));

        secondPage = 200;
        click(ui.window, retry);
        // 10 ads from the first page plus 3 from the retried page gives 13 rows.
        QTRY_COMPARE(list->property("count").toInt(), 13);
        QTRY_VERIFY(!shown(ui.window, "retryText") && !shown(ui.window, "trailingRow"));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QVERIFY(ViewHelpers::settle(ui.window));
        QTRY_VERIFY(findItem(ui.window, "ad12"));
        QQuickItem* last = findItem(ui.window, "ad12");
        // The bottom edge of the last ad must be at or above the top of boardAdd, so the last row
        // is not covered.
        QVERIFY(
            last->mapToScene({ 0, last->height() }).y() <= findItem(ui.window, "boardAdd")->mapToScene({ 0, 0 }).y());
        QVERIFY(ui.screenshot("ilanlar-son"));
        // Still one message: the successful retry must not add another.
        QCOMPARE(ui.messages.size(), 1);
    }

    void boardAfterAFailedFirstPage()
    {
        // A failing first page must show the failure card, not the empty card.
        backend.answer(500, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY(shown(ui.window, "failedRetry"));
        QVERIFY(!shown(ui.window, "emptyCard"));
        QCOMPARE(text(ui.window, "failedText"), QStringLiteral("İlanlar getirilemedi: Cannot get Servis"));
        QCOMPARE(text(ui.window, "fetchButton"), QStringLiteral("Getir"));
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("ilanlar-ilk-sayfa-hatasi"));
        // Retrying with one ad must replace the failure card with the list.
        backend.answer(200, R"([{"id":"1","KategoriID":"1","baslik":"Minibüsüme iş arıyorum"}])");
        click(ui.window, findItem(ui.window, "failedRetry"));
        QTRY_VERIFY(shown(ui.window, "ad0"));
        QVERIFY(!shown(ui.window, "failedCard"));
    }

    // The board's first page as the back end last gave it: its time while the fresh page is on
    // its way, the offline banner when that fails (instead of the failure card), gone once a fresh
    // page is in.
    void boardKeptFirstPage()
    {
        // The temporary directory holds the SQLite store and is removed when the test returns.
        QTemporaryDir dir;
        ViewHarness ui(backend.settings());
        // The local store is set before the first show, so the first page fetched is the one kept.
        ui.app.useLocalStore(dir.filePath("store.sqlite"));
        backend.answer(200,
            R"([{"id":"1","KategoriID":"1","baslik":"Minibüsüme iş arıyorum"},)"
            R"({"id":"2","KategoriID":"1","baslik":"Sabah servisine şoför"}])");
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY(shown(ui.window, "ad1"));
        QVERIFY(!shown(ui.window, "keptBanner"));
        // Waits for the store's pending work to finish, so the kept page exists before the page is
        // shown again.
        ui.app.localStore()->settled().waitForFinished();

        bool hold = true;
        // Every request fails with 500 and, while hold is true, is also held, so the kept page can
        // be checked while the fresh fetch is pending.
        backend.handle([&](const FakeBackend::Request&) {
            if (hold)
                backend.hold();
            return FakeBackend::Answer { 500, "application/json; charset=utf-8", "[]", {} };
        });
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY(shown(ui.window, "keptBanner"));
        QVERIFY(text(ui.window, "keptText").startsWith(QStringLiteral("Son güncelleme: ")));
        QVERIFY(shown(ui.window, "ad1"));
        // Under the header, and the first ad under the banner, also when the banner came late.
        QVERIFY(ViewHelpers::settle(ui.window));
        const auto sceneY = [&](const char* name) { return findItem(ui.window, name)->mapToScene({ 0, 0 }).y(); };
        const auto bottom = [&](const char* name) { return sceneY(name) + findItem(ui.window, name)->height(); };
        QQuickItem* header = ui.find("ilanPage")->findChild<QQuickItem*>("backButton")->parentItem();
        // The banner's top must coincide exactly with the header's bottom edge in scene
        // coordinates.
        QCOMPARE(sceneY("keptBanner"), header->mapToScene({ 0, header->height() }).y());
        QVERIFY(sceneY("ad0") >= bottom("keptBanner"));
        // Cleared before release, so requests made after release are answered at once.
        hold = false;
        backend.release();
        QTRY_VERIFY(shown(ui.window, "keptRetry"));
        QVERIFY(text(ui.window, "keptText").startsWith(QStringLiteral("Çevrimdışı: ")));
        QVERIFY(shown(ui.window, "ad1"));
        // With a kept page, a failed fetch shows the offline banner instead of the failure card or
        // retry row, and the kept ads stay.
        QVERIFY(!shown(ui.window, "failedCard") && !shown(ui.window, "retryText"));
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("ilanlar-cevrimdisi"));

        backend.answer(200, R"([{"id":"3","KategoriID":"1","baslik":"Satılık 2019 minibüs"}])");
        QVERIFY(click(ui.window, findItem(ui.window, "keptRetry")));
        QTRY_VERIFY(!shown(ui.window, "keptBanner"));
        // The fresh one-ad page replaces the two kept ads instead of adding to them.
        QCOMPARE(findItem(ui.window, "adList")->property("count").toInt(), 1);
        QVERIFY(!findItem(ui.window, "ad1") || !shown(ui.window, "ad1"));
    }

    void postFormShowsMessagesOnSend()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanGonderPage"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(text(ui.window, "dateButton"), QStringLiteral("Tarih Aralığı Secin"));
        QCOMPARE(text(ui.window, "departureButton"), QStringLiteral("Gidiş"));
        QCOMPARE(text(ui.window, "returnButton"), QStringLiteral("Donüs"));
        QVERIFY(ui.screenshot("ilan-gonder"));
        // Selecting segment3 must mark it selected before the form is sent.
        click(ui.window, findItem(ui.window, "segment3"));
        QVERIFY(findItem(ui.window, "segment3")->property("selected").toBool());
        QQuickItem* send = findItem(ui.window, "sendButton");
        auto* scroller = findItem(ui.window, "postScroll");
        // Scrolls the form to its end so the send button is reachable for the click.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        click(ui.window, send);
        // Sending with an empty title must show an error under the title field.
        QTRY_COMPARE(
            findItem(ui.window, "baslikField")->findChild<QQuickItem*>("fieldError")->property("text").toString(),
            QStringLiteral("Başlık Boş gecilemez!"));
        scroller->setProperty("contentY", 0);
        QVERIFY(ui.screenshot("ilan-gonder-hatalar"));
        // Validation must stop the form before any request is made.
        QVERIFY(backend.requests.isEmpty());
    }
};

// Generates main, which runs every private slot with init before and cleanup after each; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAdsViews)
#include "tst_ads_views.moc"
