/*
 * Shows the agenda page in a ViewHarness window over a fake back end and drives it with real
 * clicks and keys. It finds items by objectName and saves screenshots along the way. entry()
 * builds start times relative to the current clock, so the countdown texts hold on any day. The
 * first slot covers countdown colours, the shared description dialog closed by its button and by
 * Esc, and the delete confirmation with both answers. The second slot starts from a 500 answer and
 * retries into the empty state.
 */
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QFontDatabase>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// Links the app's static QML module so its pages can be created in the test.
Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The agenda page in the real window: countdown colours, the description dialog, deleting,
// and the failure card.
class TestAgendaViews : public QObject {
    Q_OBJECT

    FakeBackend backend;

    static QByteArray entry(const QString& id, const QString& baslik, int hoursAhead)
    {
        // Local wall time with no zone; the entry's end reuses the same time cut to minutes.
        const QString start
            = QDateTime::currentDateTime().addSecs(qint64(hoursAhead) * 3600).toString("yyyy-MM-dd HH:mm:ss");
        return QStringLiteral(
            R"({"id":"%1","Baslik":"%2","title":"2026/%1","Aciklama":"%2 için 14 güzergahta 9 araç ile )"
            R"(180 iş günü öğrenci taşıma hizmeti alınacaktır.","color":"red","start":"%3",)"
            R"("end":"%4","Link":"","UserId":"7"})")
            .arg(id, baslik, start, start.left(16))
            .toUtf8();
    }

    static QString text(QQuickItem* root, const char* name)
    {
        auto* item = ViewHelpers::findItem(root, name);
        // A missing item gives '<missing>', so a failed comparison names the cause instead of
        // crashing on a null item.
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Loads the icon font from the app's resources; a negative id means loading failed.
        QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0);
        Utils::_parent.userId = "7";
        Utils::_parent.token = "tok-7";
    }

    void cardsDescriptionAndDelete()
    {
        // 12 days and 2 hours ahead shows 12, and 36 hours past shows -1, because days truncate
        // toward zero.
        backend.answer(200,
            "[" + entry("1", "Keçiören Öğrenci Taşıma İhalesi", 12 * 24 + 2) + ","
                + entry("2", "Bornova Personel Servis Hizmeti Alımı", -36) + "]");
        ViewHarness ui(backend.settings());
        // A page underneath lets Esc prove the stack depth is unchanged and lets deleting prove
        // the stack is replaced.
        QVERIFY(ui.show("PlaceholderPage", { { "title", "Önceki" } }));
        QVERIFY(ui.show("AjandamListPage"));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "ajandaKarti-1"));
        auto* ahead = ViewHelpers::findItem(ui.window, "ajandaKarti-0");
        auto* past = ViewHelpers::findItem(ui.window, "ajandaKarti-1");
        QCOMPARE(text(ahead, "ajandaGun"), QStringLiteral("12 Gün\n   Kaldı"));
        QCOMPARE(text(past, "ajandaGun"), QStringLiteral("-1 Gün\n   Kaldı"));
        // Amber while the count is ahead, red once it is negative.
        QCOMPARE(ViewHelpers::findItem(ahead, "ajandaGeriSayim")->property("color").value<QColor>(), QColor("#FFAB40"));
        QCOMPARE(ViewHelpers::findItem(past, "ajandaGeriSayim")->property("color").value<QColor>(), QColor("#F44336"));
        QVERIFY(ui.screenshot("agenda-countdown"));

        // The description in the shared dialog box.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ahead, "ajandaAciklama")));
        QTRY_VERIFY(
            ui.find<QObject>("customDialogBox") && ui.find<QObject>("customDialogBox")->property("opened").toBool());
        QCOMPARE(text(ui.window->contentItem(), "customDialogTitle"), QStringLiteral("Acıklama"));
        QVERIFY(ui.screenshot("agenda-description"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "customDialogButton")));
        QTRY_VERIFY(!ui.find<QObject>("customDialogBox")->property("visible").toBool());
        // Esc closes it too, and only it.
        const int depth = ui.depth();
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ahead, "ajandaAciklama")));
        QTRY_VERIFY(ui.find<QObject>("customDialogBox")->property("opened").toBool());
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_VERIFY(!ui.find<QObject>("customDialogBox")->property("visible").toBool());
        QCOMPARE(ui.depth(), depth);

        // "Hayır" keeps everything; "Evet" answered 1 leaves for a fresh shell, alone on the stack.
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(past, "ajandaSil")));
        QTRY_VERIFY(
            ui.find<QObject>("confirmDialog") && ui.find<QObject>("confirmDialog")->property("opened").toBool());
        QVERIFY(ui.screenshot("agenda-delete-confirm"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "confirmNo")));
        QTRY_VERIFY(!ViewHelpers::findItem(ui.window, "confirmNo"));
        // Only the list fetch so far: 'Hayır' sent nothing.
        QCOMPARE(backend.requests.size(), 1);

        backend.answer(200, "1");
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(past, "ajandaSil")));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "confirmYes"));
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "confirmYes")));
        QVERIFY(ui.waitForScreen("home", 10000));
        // The whole history, the placeholder page included, is gone.
        QCOMPARE(ui.depth(), 1);
        // The delete follows the list's fetch; the fresh shell's dashboard then fetches its own.
        QCOMPARE(backend.requests.at(1).body, QByteArray(R"({"user_id":"7","token":"tok-7","id":"2"})"));
    }

    void failureCardRetries()
    {
        // A 500 on the first fetch brings up the failure card.
        backend.answer(500, "{}");
        ViewHarness ui(backend.settings());
        QVERIFY(ui.show("AjandamListPage"));
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "yenidenDene")->isVisible());
        // The loading indicator is hidden once the failure card is up.
        QVERIFY(!ViewHelpers::findItem(ui.window, "ajandaYukleniyor")->isVisible());
        QCOMPARE(ui.messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });
        QVERIFY(ui.screenshot("agenda-failed"));

        backend.answer(200, "[]");
        QVERIFY(ViewHelpers::click(ui.window, ViewHelpers::findItem(ui.window, "yenidenDene")));
        // A retry that gets an empty list shows the empty card and hides the retry button.
        QTRY_VERIFY(ViewHelpers::findItem(ui.window, "ajandaYok")->isVisible());
        QCOMPARE(text(ui.window->contentItem(), "noRecordsText"), QStringLiteral("Ajanda Kaydı Bulunmamaktadır"));
        QVERIFY(!ViewHelpers::findItem(ui.window, "yenidenDene")->isVisible());
        QVERIFY(ui.screenshot("agenda-empty"));
    }
};

QTEST_MAIN(TestAgendaViews)
#include "tst_agenda_views.moc"
