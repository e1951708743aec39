/*
 * Drives the tender screen in the real window with clicks and keys against the fake back end. It
 * picks a date range, checks that "Hepsi" sends nothing, fetches two cards and expands each. It
 * then opens a detail link through a recorded browser and tracks a tender. The user id and token
 * are set once for the whole case.
 */
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/url_recorder.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Imports the app's QML module statically, so Main.qml and its types load in this test executable.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The tender screen in the real window: a card expanded, " Detay" and "Takibe Al".
class TestTenderViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

private Q_SLOTS:
    void initTestCase()
    {
        // The icon font is registered before any window is made; a negative id means it did not
        // load.
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        Utils::_parent.userId = "7";
        Utils::_parent.token = "tok-7";
    }

    void cardExpands()
    {
        ViewHarness ui(backend.settings());
        UrlRecorder browser;
        QVERIFY(ui.show("IhalelerPage"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "tarihButton")));
        // The picker's key handler must hold focus, or the Return below would not reach it.
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "calendarKeys")
            && ViewHelpers::findItem(ui.window, "calendarKeys")->hasActiveFocus());
        QTest::keyClick(ui.window, Qt::Key_Return);
        // Return closes the picker, which must then be gone from the window.
        QTRY_VERIFY(!ui.find<QObject>("dateRangePicker"));

        // "Hepsi" sends nothing.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "hepsiButton")));
        // One pass of the event loop lets a request queued by the click go out before the check
        // that none arrived.
        QCoreApplication::processEvents();
        QVERIFY(backend.requests.isEmpty());

        // The second tender has a null "bag" and an "aciklama" that is the string "null"; both
        // must show as "Veri Yok".
        backend.answer(200,
            R"([{"no":"2026/418233","name":"Karşıyaka İlçesi Taşımalı Eğitim Kapsamındaki Öğrencilerin Taşınması Hizmet Alımı",)"
            R"("bag":"İzmir İl Milli Eğitim Müdürlüğü","tar":"2026-12-22 10:30","aciklama":"14 güzergahta 9 araç ile 180 iş günü )"
            R"(öğrenci taşıma hizmeti alınacaktır.","link":"https:\/\/ihale.example.com.tr/ilan/2026-418233"},)"
            R"({"no":"2026/502917","name":"Bornova İlçesi Personel Servis Hizmeti Alımı","bag":null,"tar":"2027-01-05 14:00",)"
            R"("aciklama":"null","link":"https:\/\/ihale.example.com.tr/ilan/2026-502917"}])");
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "getirButton")));
        // The second card appearing means both cards of the answer were built.
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "ihaleKarti-1"));
        auto* first = ViewHelpers::findItem(ui.window, "ihaleKarti-0");
        auto* second = ViewHelpers::findItem(ui.window, "ihaleKarti-1");
        // The second card is expanded and closed again before the first is opened, so each card's
        // details open on their own.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(second, "ihaleBaslik")));
        QTRY_VERIFY(ViewHelpers::findItem(second, "ihaleAyrinti")->isVisible());
        QCOMPARE(ViewHelpers::findItem(second, "ihaleKurum")->property("text").toString(), QStringLiteral("Veri Yok"));
        QCOMPARE(
            ViewHelpers::findItem(second, "ihaleAciklama")->property("text").toString(), QStringLiteral("Veri Yok"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(second, "ihaleBaslik"))); // closes again
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(first, "ihaleBaslik")));
        QTRY_VERIFY(ViewHelpers::findItem(first, "ihaleAyrinti")->isVisible());
        QVERIFY(ui.screenshot("tenders-card-expanded"));

        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(first, "ihaleDetay")));
        // The link comes with escaped slashes in the JSON; the browser must get it unescaped,
        // exactly once.
        QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://ihale.example.com.tr/ilan/2026-418233") });

        backend.answer(200, "1");
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(first, "takibeAl")));
        QTRY_COMPARE(ui.messages, QStringList { "Ajandanıza eklendi" });
        // The tracking request is the last one recorded, after the fetch.
        QCOMPARE(backend.requests.last().target, QByteArray("/api/mobil/ihaleadd"));
    }
};

QTEST_MAIN(TestTenderViews)
#include "tst_tender_views.moc"
