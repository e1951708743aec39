#include "ads/Ilanlar.h"
#include "app/Navigator.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

using ViewHelpers::click;
using ViewHelpers::findItem;

// The ad screens as a person sees them, with screenshots.
class TestAdsViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    static QString text(QQuickWindow* w, const QString& name)
    {
        QQuickItem* item = findItem(w, name);
        return item ? item->property("text").toString() : QStringLiteral("<%1 missing>").arg(name);
    }

    static bool shown(QQuickWindow* w, const QString& name)
    {
        QQuickItem* item = findItem(w, name);
        return item && item->isVisible();
    }

    // The contact dialog has finished opening.
    static bool dialogOpen(ViewHarness& ui)
    {
        return QTest::qWaitFor(
                   [&] {
                       QObject* d = ui.find<QObject>("itemDetailsDialog");
                       return d && d->property("opened").toBool();
                   },
                   5000)
            && ViewHelpers::settle(ui.window);
    }

    static QVariantMap owner(const QString& fcmtoken)
    {
        return { { "baslik", "Kullanıcı Bilgileri" },
            { "bildiri", "Kullanıcı iletişim bilgilerini sadece ilan detaylarını sormak için kullanabilirsiniz." },
            { "fname", "Hasan" }, { "lname", "Aydın" }, { "email", "hasan.aydin@example.com.tr" },
            { "tel", "5321112233" }, { "fcmtoken", fcmtoken } };
    }

private Q_SLOTS:
    void init()
    {
        backend.requests.clear();
        Utils::_parent = Parent { "7", "Mehmet", "Yıldırım", "tok-7", {}, "demo", "5324443322", "demo@example.com" };
    }

    void myAdsWithBothBadges()
    {
        backend.answer(200,
            R"([{"id":"5","KategoriID":"1","baslik":"Transit minibüsüme okul servisi arıyorum","mesaj":"Çankaya ve çevresinde okul servisi yapabilirim.","tarih":"2026-08-21 10:14:03","aktifmi":"1"},)"
            R"({"id":"6","KategoriID":"3","baslik":"Yedek şoför arıyorum","mesaj":"SRC belgeli şoför.","tarih":"2026-11-30 18:02:41","aktifmi":"0"}])");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanlarimListPage"));
        QTRY_VERIFY(findItem(ui.window, "ownAd1"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(findItem(findItem(ui.window, "ownAd0"), "approvalBadge")->property("text").toString(),
            QStringLiteral("Onaylı"));
        QCOMPARE(findItem(findItem(ui.window, "ownAd1"), "approvalBadge")->property("text").toString(),
            QStringLiteral("Onaysız"));
        QVERIFY(ui.screenshot("ilanlarim"));

        // "Sil" asks first; "Hayır" sends nothing.
        backend.requests.clear();
        click(ui.window, findItem(findItem(ui.window, "ownAd1"), "deleteButton"));
        QTRY_VERIFY(findItem(ui.window, "confirmNo"));
        QCOMPARE(text(ui.window, "confirmQuestion"), QStringLiteral("İlanı silmek istediğinize eminmisiniz?"));
        QVERIFY(ui.screenshot("ilanlarim-confirm"));
        click(ui.window, findItem(ui.window, "confirmNo"));
        QTRY_VERIFY(!shown(ui.window, "confirmNo"));
        QTRY_VERIFY(findItem(findItem(ui.window, "ownAd1"), "deleteButton")->isEnabled());
        QVERIFY(backend.requests.isEmpty());
    }

    void myAdsEmptyAndFailed()
    {
        backend.answer(200, "[]");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanlarimListPage"));
        QTRY_VERIFY(shown(ui.window, "ownAdsCardText"));
        QCOMPARE(text(ui.window, "ownAdsCardText"), QStringLiteral("İlanınız Bulunmamaktadır"));
        QVERIFY(!shown(ui.window, "ownAdsRetry"));
        QVERIFY(ui.screenshot("ilanlarim-empty"));

        backend.answer(500, "[]");
        QVERIFY(ui.show("IlanlarimListPage"));
        QTRY_VERIFY(shown(ui.window, "ownAdsRetry"));
        QVERIFY(!shown(ui.window, "ownAdsBusy"));
        QCOMPARE(ui.messages, QStringList { "İlanlarınız getirilemedi." });
        QVERIFY(ui.screenshot("ilanlarim-failed"));
        backend.answer(200, R"([{"id":"5","KategoriID":"2","aktifmi":"1"}])");
        click(ui.window, findItem(ui.window, "ownAdsRetry"));
        QTRY_VERIFY(findItem(ui.window, "ownAd0"));
    }

    void contactDialogWithAndWithoutNotify()
    {
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("PlaceholderPage", { { "title", "İlanlar" } }));
        QObject owner;
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner(QString()), &owner);
        QVERIFY(dialogOpen(ui));
        QCOMPARE(text(ui.window, "ownerName"), QStringLiteral("Hasan Aydın"));
        QCOMPARE(text(ui.window, "phoneCardText"), QStringLiteral("5321112233"));
        QVERIFY(!shown(ui.window, "notifyButton"));
        QVERIFY(ui.screenshot("ilan-sahibi-bildirimsiz"));
        click(ui.window, findItem(ui.window, "itemDetailsClose"));
        QTRY_VERIFY(!shown(ui.window, "ownerName"));

        backend.answer(200, "1");
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner("push-101"), &owner);
        QVERIFY(dialogOpen(ui));
        QCOMPARE(text(ui.window, "notifyButton"), QStringLiteral("İlgilendiğini İlet"));
        QVERIFY(ui.screenshot("ilan-sahibi"));
        click(ui.window, findItem(ui.window, "notifyButton"));
        QTRY_COMPARE(text(ui.window, "notifyButton"), QStringLiteral("Bilgiler Gonderildi"));
        QVERIFY(!findItem(ui.window, "notifyButton")->isEnabled());
        QCOMPARE(backend.requests.size(), 1);
        QVERIFY(ui.screenshot("ilan-sahibi-gonderildi"));

        // Reopened: not sent again.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!shown(ui.window, "notifyButton"));
        ui.app.navigator()->ask("ItemDetailsDialogBox", TestAdsViews::owner("push-101"), &owner);
        QTRY_VERIFY(shown(ui.window, "notifyButton"));
        QCOMPARE(text(ui.window, "notifyButton"), QStringLiteral("İlgilendiğini İlet"));
    }

    void boardWithACardExpanded()
    {
        backend.handle([](const FakeBackend::Request& r) {
            if (!r.target.endsWith("/ilanget"))
                return FakeBackend::Answer { 404, "application/json", "{}", {} };
            const bool second = r.body.contains(R"("page_number":"2")");
            QByteArray ads = "[";
            for (int i = 0; i < (second ? 3 : 10); ++i) {
                IlanlarResponse ad;
                ad.id = QString::number(i + (second ? 100 : 1));
                ad.KategoriID = QString::number(1 + i % 4);
                ad.baslik = i % 2 ? "Okul güzergahım için araç arıyorum" : "16+1 minibüsüme okul servisi arıyorum";
                if (i % 3)
                    ad.mesaj = "Araç bakımları yapıldı, sigorta ve muayene güncel.";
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
                ads += QByteArray(i ? "," : "") + QByteArray::fromStdString(boost::json::serialize(ad.toJson()));
            }
            return FakeBackend::Answer { 200, "application/json; charset=utf-8", ads + "]", {} };
        });
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("IlanPage"));
        QTRY_VERIFY(shown(ui.window, "ad0"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QCOMPARE(text(ui.window, "fetchButton"), QStringLiteral("Getir"));
        QCOMPARE(findItem(findItem(ui.window, "ad0"), "adSubtitle")->property("text").toString(),
            QStringLiteral("Acıklama: Veri Yok"));
        QVERIFY(ui.screenshot("ilanlar"));

        click(ui.window, findItem(findItem(ui.window, "ad1"), "adHeader"));
        QTRY_VERIFY(shown(ui.window, "adDetails"));
        QCOMPARE(findItem(findItem(ui.window, "ad1"), "detail_aracBilgileri")->property("text").toString(),
            QStringLiteral("Ford  Transit \n16+1 Klimalı"));
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("ilanlar-acik"));

        // "İletişim" looks the owner up; here the lookup fails, and nothing opens.
        click(ui.window, findItem(findItem(ui.window, "ad1"), "contactButton"));
        QTRY_VERIFY(backend.requests.last().target.endsWith("/ilandetay"));
        QCOMPARE(backend.requests.last().body, QByteArray(R"({"id":"2"})"));

        click(ui.window, findItem(ui.window, "segment2"));
        QTRY_VERIFY(backend.requests.last().body.contains(R"("KategoriID":"3")"));
        QTRY_VERIFY(shown(ui.window, "ad0"));
        QVERIFY(findItem(ui.window, "segment2")->property("selected").toBool());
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
        click(ui.window, findItem(ui.window, "segment3"));
        QVERIFY(findItem(ui.window, "segment3")->property("selected").toBool());
        QQuickItem* send = findItem(ui.window, "sendButton");
        auto* scroller = findItem(ui.window, "postScroll");
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        click(ui.window, send);
        QTRY_COMPARE(
            findItem(ui.window, "baslikField")->findChild<QQuickItem*>("fieldError")->property("text").toString(),
            QStringLiteral("Başlık Boş gecilemez!"));
        scroller->setProperty("contentY", 0);
        QVERIFY(ui.screenshot("ilan-gonder-hatalar"));
        QVERIFY(backend.requests.isEmpty());
    }
};

QTEST_MAIN(TestAdsViews)
#include "tst_ads_views.moc"
