/*
 * Drives the due board, the dashboard's due line and the reminder settings through their state
 * classes, with a fake back end that DueFixtures loads with a vehicle list and an agenda. One App
 * serves every test: its message bar texts and modal requests pile up in two lists, which init
 * empties and also sets the parent user that cleanup clears. Each test serves the fixtures, builds
 * a fresh state object, calls fetch, waits for loading to drop, and then checks rows, filters,
 * messages or written files. Most tests pin the clock to 14:00 today so that day counts do not
 * depend on when the run happens.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/ModalRequest.h"
#include "app/Navigator.h"
#include "due/DueStripState.h"
#include "due/HatirlatmaAyarlariPageState.h"
#include "due/YaklasanTarihlerPageState.h"
#include "due/due_fixtures.h"
#include "network/MobileApi.h"
#include "session/Utils.h"
#include "store/LocalStore.h"
#include "support/view_harness.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The due board and the dashboard's line, driven through their state classes against a fake back
// end that answers the vehicle list and the agenda.
class TestDueStates : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Built once in initTestCase so that the signal connections below are made only once for the
    // whole run.
    std::unique_ptr<App> app;
    QStringList messages;
    // Held as QPointer so that a request deleted after its answer reads as null instead of
    // dangling.
    QList<QPointer<ModalRequest>> asked;
    // Taken once; every fixture date and expected day count is relative to this date.
    const QDate today = QDate::currentDate();

    Services services() { return app->services(); }
    // The fixed clock for the states under test: today at 14:00.
    QDateTime afternoon() const { return QDateTime(today, QTime(14, 0)); }

    // Formats each row as "what which N", where N is the first word of the days text, and adds "
    // red" when the row is overdue. For example, "-3 Gün\n   Kaldı" gives "Muayene 34 KLV 218 -3
    // red".
    static QStringList rows(const YaklasanTarihlerPageState& s)
    {
        QStringList out;
        for (int i = 0; i < s.rows()->count(); ++i) {
            const QVariantMap r = s.rows()->get(i);
            out << QStringLiteral("%1 %2 %3%4")
                       .arg(r["what"].toString(), r["which"].toString(), r["days"].toString().section(' ', 0, 0),
                           r["overdue"].toBool() ? QStringLiteral(" red") : QString());
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The app's API goes to the fake back end through its settings, and it gets an empty key
        // store.
        app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService());
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
        connect(app->navigator(), &Navigator::modalRequested, this, [this](ModalRequest* r) { asked << r; });
    }
    void init()
    {
        messages.clear();
        asked.clear();
        // The user id "7" also keys the lists kept by keptListsWhenOffline.
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    void boardMergesSortsAndFilters()
    {
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        YaklasanTarihlerPageState board(services(), nullptr);
        board.setClock([this] { return afternoon(); });
        board.fetch();
        // fetch is asynchronous, so loading must already be true right after the call.
        QVERIFY(board.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!board.loading(), 10000);
        QVERIFY(!board.failed() && !board.empty() && !board.kept()->shown());
        QCOMPARE(board.filters(), (QStringList { "30 gün", "90 gün", "Tümü" }));

        // Under the first filter (30 days), four rows come back, sorted by days left with the
        // overdue inspection first. Vehicle rows and tender rows mix, and a tender's "which" is
        // its title plus a shortened description.
        QCOMPARE(rows(board),
            (QStringList { "Muayene 34 KLV 218 -3 red", "Egsoz 34 KLV 218 0", "İhale 2026/502917 · Taşımalı eğitim kapsamında 6 merkez… 3",
                "Egsoz 06 ÖĞR 455 11" }));
        // The 90-day filter adds two rows; the sixth row's description is short, so it shows
        // whole.
        board.setFilter(1);
        QCOMPARE(board.rows()->count(), 6);
        QCOMPARE(board.rows()->get(5).value("which").toString(), QStringLiteral("2026/377104 · 8 araç ile 175 gün personel servisi."));
        // "Tümü" shows all eight dates, and the farthest one comes last.
        board.setFilter(2);
        QCOMPARE(rows(board).last(), QStringLiteral("Muayene 06 ÖĞR 455 209"));
        QCOMPARE(board.rows()->count(), 8);
        QCOMPARE(board.rows()->get(0).value("date").toString(), today.addDays(-3).toString("dd.MM.yyyy"));
        // The raw days text holds a line break and indentation, which the rows helper drops.
        QCOMPARE(board.rows()->get(0).value("days").toString(), QStringLiteral("-3 Gün\n   Kaldı"));
        QVERIFY(board.rows()->get(0).value("vehicle").toBool());
        QVERIFY(!board.rows()->get(2).value("vehicle").toBool());
        QVERIFY(messages.isEmpty());

        // A tender row shows its description; a vehicle row opens the edit dialog on its record,
        // and a saved change moves the row.
        QSignalSpy description(&board, &YaklasanTarihlerPageState::descriptionRequested);
        // A tender row only emits its full description, with no modal request.
        board.open(2);
        QCOMPARE(description.size(), 1);
        QCOMPARE(description.at(0).at(0).toString(),
            QStringLiteral("Taşımalı eğitim kapsamında 6 merkez okula 11 araçla taşıma yapılacaktır."));
        QVERIFY(asked.isEmpty());
        // A vehicle row asks the navigator for the edit dialog and passes the vehicle record under
        // "arac".
        board.open(0);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0]->source().fileName(), QStringLiteral("EditCarDialogBox.qml"));
        Araclarim record = asked[0]->properties().value("arac").value<Araclarim>();
        QCOMPARE(record.aPlaka, std::optional<QString>("34 KLV 218"));
        // Moving the inspection a year ahead and answering the modal with the record makes the
        // board re-sort. The inspection goes from first to last, so the next row becomes the head.
        record.aMuayene = DueFixtures::day(today, 365);
        asked[0]->answer(QVariant::fromValue(record));
        QTRY_COMPARE(rows(board).first(), QStringLiteral("Egsoz 34 KLV 218 0"));
        QCOMPARE(rows(board).last(), QStringLiteral("Muayene 34 KLV 218 364"));
    }

    // "Takvime Aktar": every date, whatever the filter, where the save dialog says.
    void exportsTheCalendarFile()
    {
        QTemporaryDir dir;
        // This local list shadows the member and collects the save dialog's questions as
        // "title|name|filter".
        QStringList asked;
        std::optional<QString> answer = dir.filePath("tarihler.ics");
        // The answer is captured by reference, so resetting it below makes the chooser reply as if
        // cancelled.
        app->navigator()->setSaveFileChooser([&](const SaveFileQuestion& q, std::function<void(std::optional<QString>)> reply) {
            asked << q.title + "|" + q.proposedName + "|" + q.filter;
            reply(answer);
        });
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        YaklasanTarihlerPageState board(services(), nullptr);
        board.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!board.loading(), 10000);
        // No filter was set, yet the file holds eight events: the export takes every date.
        board.takvimeAktar();
        QTRY_COMPARE(messages, QStringList { "Takvim dosyası kaydedildi." });
        QCOMPARE(asked, QStringList { "Takvime Aktar|kalvena-tarihler.ics|iCalendar dosyası (*.ics)" });
        QFile file(*answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("BEGIN:VEVENT"), 8);

        answer.reset(); // cancelled: nothing written, nothing said
        board.takvimeAktar();
        // Waits until the chooser has been asked a second time; after that, the message count must
        // still be one.
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(messages.size(), 1);
        // The app is shared with the other tests, so the platform chooser is put back.
        app->navigator()->setSaveFileChooser(SaveFileDialog::platform());
    }

    // Turned on, the kept calendar file is there at once, for a calendar program to be pointed at.
    void keptCalendarFileWrittenWhenTurnedOn()
    {
        // A fixed path, removed first so the existence check below proves a fresh write.
        const QString path = HatirlatmaAyarlariPageState::calendarFilePath();
        QFile::remove(path);
        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        HatirlatmaAyarlariPageState settings(services(), nullptr);
        // Turns the setting off and removes the file even when a failed check returns early.
        const auto restore = qScopeGuard([&] {
            settings.setKeepCalendarFile(false);
            QFile::remove(path);
        });
        settings.setKeepCalendarFile(false); // another test may have left it on
        settings.setKeepCalendarFile(true);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        // Returns -1 when the file cannot be opened, so that a missing file fails the comparisons.
        auto events = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count("BEGIN:VEVENT") : -1;
        };
        QCOMPARE(events(), 8);

        // Rewritten after the next fresh fetch: here the vehicles are gone, the tenders stay.
        DueFixtures::serve(backend, 200, "[]", DueFixtures::agenda(today));
        YaklasanTarihlerPageState board(services(), nullptr);
        board.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(events() > 0 && events() < 8, 10000);
    }

    void stripCountsTheNextThirtyDays_data()
    {
        QTest::addColumn<QByteArray>("vehicles");
        QTest::addColumn<QByteArray>("agenda");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("both lists") << DueFixtures::vehicles(today) << DueFixtures::agenda(today) << "4 tarih yaklaşıyor";
        // The only vehicle has a past insurance date and an empty one, and the agenda is empty, so
        // nothing falls within thirty days and the text is empty.
        QTest::newRow("none soon") << QByteArray(R"([{"id":"1","a_plaka":"34 A 1","a_kasko":"2000-10-10","a_sigorta":""}])") << QByteArray("[]") << "";
        // clang-format on
    }

    void stripCountsTheNextThirtyDays()
    {
        QFETCH(QByteArray, vehicles);
        QFETCH(QByteArray, agenda);
        QFETCH(QString, text);
        DueFixtures::serve(backend, 200, vehicles, agenda);
        DueStripState strip(services(), nullptr);
        strip.setClock([this] { return afternoon(); });
        strip.fetch();
        QVERIFY(strip.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!strip.loading(), 10000);
        QCOMPARE(strip.text(), text);
        // The count is the text's first word, for example 4 for "4 tarih yaklaşıyor", and 0 for
        // empty text.
        QCOMPARE(strip.count(), text.isEmpty() ? 0 : text.section(' ', 0, 0).toInt());
    }

    // The lists the back end last gave stand in, under the offline banner, when it cannot be
    // reached; without them the board says it could not fetch.
    void keptListsWhenOffline()
    {
        QTemporaryDir dir;
        LocalStore store(dir.filePath("store.sqlite"));
        // List answers are kept in the store, keyed by the current user id.
        app->mobileApi()->keepListAnswersIn(&store, [] { return Utils::_parent.userId.value_or(QString()); });
        // Detaches the store again, so later tests get no kept answers.
        auto stopKeeping = qScopeGuard([&] { app->mobileApi()->keepListAnswersIn(nullptr, {}); });

        DueFixtures::serve(backend, 200, DueFixtures::vehicles(today), DueFixtures::agenda(today));
        YaklasanTarihlerPageState online(services(), nullptr);
        online.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!online.loading(), 10000);
        // Waits for the store's writes so that the kept lists exist before the back end starts
        // failing.
        store.settled().waitForFinished();

        // Status 500 for both lists makes the fetch fail.
        DueFixtures::serve(backend, 500, "[]", "[]");
        YaklasanTarihlerPageState offline(services(), nullptr);
        offline.setClock([this] { return afternoon(); });
        offline.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!offline.loading() && offline.kept()->offline(), 10000);
        QVERIFY(!offline.failed());
        // The kept lists go through the default 30-day filter and give the same four rows as in
        // the online board.
        QCOMPARE(offline.rows()->count(), 4);
        QVERIFY(offline.kept()->text().startsWith(QStringLiteral("Çevrimdışı: ")));
        // The failure message still shows, even though the rows come from the kept lists.
        QCOMPARE(messages, QStringList { "Veriler getirilemedi. Lütfen tekrar deneyiniz." });

        // Back online: the fresh answers replace the kept ones and the banner goes.
        DueFixtures::serve(backend, 200, "[]", DueFixtures::agenda(today));
        offline.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!offline.loading(), 10000);
        QVERIFY(!offline.kept()->shown());
        QCOMPARE(offline.rows()->count(), 1);

        // Another user has nothing kept: the failure card.
        Utils::_parent = Parent { "8", {}, {}, "other" };
        DueFixtures::serve(backend, 500, "[]", "[]");
        YaklasanTarihlerPageState other(services(), nullptr);
        other.fetch();
        QTRY_VERIFY_WITH_TIMEOUT(!other.loading(), 10000);
        QVERIFY(other.failed() && !other.empty() && other.rows()->count() == 0);
    }
};

QTEST_MAIN(TestDueStates)
#include "tst_due_states.moc"
