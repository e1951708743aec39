/*
 * Tests the agenda list state against a fake back end that returns queued answers and records each
 * request. fetched() queues an answer, builds an AjandamListPageState on the app's services and
 * waits for its loading flag to drop, so every slot starts from a finished fetch. MessageBar
 * messages are collected for the whole run, and they and the recorded requests are cleared before
 * each slot. GeriSayim::kalanGun is checked on its own against a fixed present. The card, failure,
 * delete and change-badge slots drive the state object directly, and a ModalScript answers the
 * confirmation dialog.
 */
#include "agenda/Ajandam.h"
#include "agenda/AjandamListPageState.h"
#include "app/App.h"
#include "app/MessageBar.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"

#include <QTemporaryDir>
#include <QtTest>

// The agenda: countdown, list states, failure with "Yeniden Dene", and deleting an entry.
class TestAgenda : public QObject {
    Q_OBJECT

    FakeBackend backend;
    std::unique_ptr<App> app;
    QStringList messages;

    // Builds one agenda entry as JSON with every field a string. The id also fills the
    // description: id 2 gives 'Açıklama 2', which cards() reads back through aciklama(1).
    static QByteArray entry(const QString& id, const QString& start)
    {
        return QStringLiteral(
            R"({"id":"%1","Baslik":"Keçiören Servis İhalesi","title":"2026/1","Aciklama":"Açıklama %1",)"
            R"("color":"#000000","start":"%2","end":"2026-12-22 11:30","Link":"","UserId":"7"})")
            .arg(id, start)
            .toUtf8();
    }

    // Returns null when loading is still on after ten seconds, so every caller checks the pointer
    // before use. The answer is queued before the fetch so that the request finds it.
    std::unique_ptr<AjandamListPageState> fetched(const QByteArray& answer, int status = 200)
    {
        backend.answer(status, answer);
        auto s = std::make_unique<AjandamListPageState>(app->services(), nullptr);
        s->fetchAjandamList();
        if (!QTest::qWaitFor([&] { return !s->yukleniyor(); }, 10000))
            return nullptr;
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        app = std::make_unique<App>(backend.settings(), QString());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        // These fixed values appear word for word in the request bodies checked below.
        Utils::_parent.userId = "7";
        Utils::_parent.token = "tok-7";
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
    }

    // Whole days to the start, truncated toward zero, against a fixed present.
    void countdown_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("days");
        const QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
        // Formats a UTC offset from now as local wall time with no zone, so the 'local' rows mean
        // 36 hours either way on any machine.
        const auto local
            = [&](int hours) { return now.addSecs(hours * 3600).toLocalTime().toString("yyyy-MM-dd HH:mm:ss"); };
        // clang-format off
        QTest::newRow("36 h ahead, Z")        << "2026-12-17T00:00:00Z" << qint64(1);
        // 14:00 at +03:00 is 11:00 UTC on the 16th, 23 hours after noon UTC on the 15th, which
        // truncates to 0 days.
        QTest::newRow("23 h ahead, +03:00")   << "2026-12-16T14:00:00+03:00" << qint64(0);
        QTest::newRow("12 h past, Z")         << "2026-12-15T00:00Z" << qint64(0);
        // 03:00 at +03:00 on the 14th is midnight UTC, 36 hours before noon on the 15th. That is
        // -1.5 days, truncated toward zero to -1, not rounded to -2.
        QTest::newRow("36 h past, +03:00")    << "2026-12-14T03:00:00.250+03:00" << qint64(-1);
        QTest::newRow("36 h ahead, -0500")    << "2026-12-16T19:00:00-0500" << qint64(1);
        QTest::newRow("36 h ahead, local")    << local(36) << qint64(1);
        QTest::newRow("36 h past, local")     << local(-36) << qint64(-1);
        // A bare date is taken as the start of that local day. In UTC, 2026-12-25 00:00 is 9.5
        // days after noon on the 15th, which gives 9.
        QTest::newRow("date only, Z-less")    << now.addDays(10).toLocalTime().date().toString(Qt::ISODate) << qint64(9);
        // An empty start gives 0 days, not an empty result like the unreadable starts below.
        QTest::newRow("empty")                << "" << qint64(0);
        // clang-format on
    }
    void countdown()
    {
        QFETCH(QString, start);
        QFETCH(qint64, days);
        const QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(GeriSayim::kalanGun(start, now), std::optional<qint64>(days));
    }

    void unreadableStarts()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // Each of these gives an empty optional: a dotted date, hour 25, month 13 and a word.
        for (const char* s : { "15.12.2026", "2026-12-15 25:00", "2026-13-01", "yarın" })
            QVERIFY2(!GeriSayim::kalanGun(s, now), s);
    }

    // The cards: texts, and red only below zero; the entry's own colour plays no part.
    void cards()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto iso = [&](int hours) { return now.addSecs(hours * 3600).toString(Qt::ISODateWithMs); };
        // Four entries: 36 hours ahead, 36 hours past, no start, and 12 hours past, written as UTC
        // ISO text with milliseconds.
        auto s = fetched("[" + entry("1", iso(36)) + "," + entry("2", iso(-36)) + "," + entry("3", "") + ","
            + entry("4", iso(-12)) + "]");
        QVERIFY(s);
        // Pins the state's clock to the same instant the start times were built from.
        s->simdi = [now] { return now; };
        QCOMPARE(backend.requests[0].target, QByteArray("/api/mobil/ajandamget"));
        QCOMPARE(backend.requests[0].body, QByteArray(R"({"user_id":"7","token":"tok-7"})"));
        QCOMPARE(s->kartlar()->count(), 4);
        const auto card = [&](int i) { return s->kartlar()->get(i); };
        QCOMPARE(card(0)["gun"].toString(), QStringLiteral("1 Gün\n   Kaldı"));
        QCOMPARE(card(0)["kirmizi"].toBool(), false);
        QCOMPARE(card(1)["gun"].toString(), QStringLiteral("-1 Gün\n   Kaldı"));
        QCOMPARE(card(1)["kirmizi"].toBool(), true);
        QCOMPARE(card(2)["gun"].toString(), QStringLiteral("0 Gün\n   Kaldı"));
        // 12 hours past truncates to 0 and the card is not red, while 36 hours past gives -1 and a
        // red card. Red therefore needs a negative count, not just a start in the past.
        QCOMPARE(card(3)["gun"].toString(), QStringLiteral("0 Gün\n   Kaldı"));
        QCOMPARE(card(3)["kirmizi"].toBool(), false);
        QCOMPARE(card(0)["end"].toString(), QStringLiteral("2026-12-22 11:30"));
        QCOMPARE(s->aciklama(1), QStringLiteral("Açıklama 2"));
        QVERIFY(!s->bos());
    }

    void emptyList()
    {
        auto s = fetched("[]");
        QVERIFY(s);
        QVERIFY(s->bos());
        QVERIFY(s->hata().isEmpty());
    }

    // A failed fetch ends the indicator, says so once and offers "Yeniden Dene", which fetches
    // again.
    void failedFetchAndRetry()
    {
        auto s = fetched(R"([{"id":5}])"); // a number in an entry fails the whole list
        QVERIFY(s);
        QVERIFY(!s->hata().isEmpty());
        // A failure leaves bos() false, which keeps it apart from a list that arrived empty.
        QVERIFY(!s->bos());
        QTRY_COMPARE(messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });

        backend.answer(200, "[" + entry("1", "") + "]");
        s->fetchAjandamList();
        // Loading turns on as soon as the new fetch starts, before its answer arrives.
        QVERIFY(s->yukleniyor());
        QTRY_VERIFY(!s->yukleniyor());
        QVERIFY(s->hata().isEmpty());
        QCOMPARE(s->kartlar()->count(), 1);
        // One request for the failed fetch and one for the retry.
        QCOMPARE(backend.requests.size(), 2);
    }

    // "Hayır" sends nothing; "Evet" answered 1 shows a fresh shell in place of the history,
    // answered 0 stays.
    void deleting_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("freshShell");
        // clang-format off
        QTest::newRow("no")        << false << QByteArray("1") << false;
        QTest::newRow("yes, 1")    << true << QByteArray("1") << true;
        QTest::newRow("yes, 0")    << true << QByteArray("0") << false;
        // An empty answer here stands for HTTP 500 with the body '{}', as set up below.
        QTest::newRow("yes, 500")  << true << QByteArray() << false;
        // clang-format on
    }
    void deleting()
    {
        QFETCH(bool, yes);
        QFETCH(QByteArray, answer);
        QFETCH(bool, freshShell);
        auto s = fetched("[" + entry("41", "") + "]");
        QVERIFY(s);
        ModalScript modals(app->navigator());
        // The script's answer for the first dialog: true presses 'Evet', false presses 'Hayır'.
        modals.answers.append(yes);
        QSignalSpy replaced(app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy pushed(app->navigator(), &Navigator::pushRequested);
        backend.answer(answer.isEmpty() ? 500 : 200, answer.isEmpty() ? "{}" : answer);
        s->sil(0);
        QTRY_COMPARE(modals.asked.size(), 1);
        const QVariantMap confirm = modals.asked[0].properties;
        QCOMPARE(modals.asked[0].dialog, QStringLiteral("ConfirmDialog"));
        QCOMPARE(confirm["title"].toString(), QStringLiteral("Onayla"));
        QCOMPARE(confirm["noText"].toString(), QStringLiteral("Hayır"));
        QCOMPARE(confirm["yesText"].toString(), QStringLiteral("Evet"));
        if (!yes) {
            // One pass of the event loop lets any request that 'Hayır' might cause go out before
            // counting. Only the list fetch may be there.
            QCoreApplication::processEvents();
            QCOMPARE(backend.requests.size(), 1);
            return;
        }
        QTRY_COMPARE(backend.requests.size(), 2);
        QCOMPARE(backend.requests[1].target, QByteArray("/api/mobil/ajandasil"));
        QCOMPARE(backend.requests[1].body, QByteArray(R"({"user_id":"7","token":"tok-7","id":"41"})"));
        if (freshShell) {
            QTRY_COMPARE(replaced.size(), 1);
            // Home, shown with a fade, replaces the whole stack.
            QCOMPARE(replaced[0][0].toUrl(), Navigator::screenUrl("Home"));
            QCOMPARE(replaced[0][1].value<Navigator::Transition>(), Navigator::Fade);
        } else {
            // The answer has been handled once a later request goes out.
            backend.answer(200, "[]");
            s->fetchAjandamList();
            QTRY_VERIFY(!s->yukleniyor());
            QCOMPARE(replaced.size(), 0);
        }
        // No outcome pushes a page or shows a message, not even the 500 failure.
        QCOMPARE(pushed.size(), 0);
        QVERIFY(messages.isEmpty());
    }

    // A tracked tender whose date or description changed since the last list shows a badge until
    // its entry is opened; the first list ever seen marks nothing. (Last: the app keeps a store
    // from here on.)
    void changeBadges()
    {
        QTemporaryDir dir;
        app->useLocalStore(dir.filePath("store.sqlite"));
        const auto badges = [](AjandamListPageState& s) {
            QStringList shown;
            for (int i = 0; i < s.kartlar()->count(); ++i)
                shown << s.kartlar()->get(i)["degisiklik"].toString();
            return shown;
        };
        const auto settledList = [&](const QByteArray& answer) {
            auto s = fetched(answer);
            // Waits until the store's pending work settles, so the next list is compared with this
            // one.
            app->localStore()->settled().waitForFinished();
            QTest::qWait(20); // the badges are drawn from the store's answer
            return s;
        };
        auto first = settledList("[" + entry("41", "2027-01-12 10:00") + "," + entry("42", "2027-02-01 09:00") + "]");
        // The first list ever seen has nothing to compare with, so it shows no badges.
        QCOMPARE(badges(*first), (QStringList { "", "" }));

        QByteArray changed = "[" + entry("41", "2027-01-19 10:00") + "," + entry("42", "2027-02-01 09:00") + "]";
        // Only entry 42's description changes, while entry 41's start moves a week later. The date
        // badge shows old and new dates as dd.MM.yyyy.
        changed.replace("Açıklama 42", "Yeni açıklama");
        auto second = settledList(changed);
        QTRY_COMPARE(badges(*second), (QStringList { "Tarih değişti: 12.01.2027 → 19.01.2027", "Açıklama değişti" }));

        // Still there on the next list, until opened.
        auto third = settledList(changed);
        QTRY_COMPARE(badges(*third), (QStringList { "Tarih değişti: 12.01.2027 → 19.01.2027", "Açıklama değişti" }));
        // Opening entry 41 clears only its own badge, and at once.
        third->girdiAcildi(0);
        QCOMPARE(badges(*third), (QStringList { "", "Açıklama değişti" }));
        // Lets the store record the opening before the next fetch, so the cleared badge stays
        // cleared.
        app->localStore()->settled().waitForFinished();
        auto fourth = settledList(changed);
        QTRY_COMPARE(badges(*fourth), (QStringList { "", "Açıklama değişti" }));
    }
};

QTEST_MAIN(TestAgenda)
#include "tst_agenda.moc"
