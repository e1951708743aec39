/*
 * Tests LocalStore, which keeps server answers in an SQLite file under a key of user, endpoint and
 * exact request bytes, and also keeps per-user notes of tender changes and of reminders already
 * given. Each test opens stores on a file in one temporary folder, and cleanup empties that folder
 * after every test. Store calls return futures that await blocks on. keepAnswer and
 * tenderChangeSeen are called without waiting, and the tests expect the next awaited call to see
 * their effect. Some tests reopen the file, with a second store or with a RawConnection, to check
 * what was written.
 */
#include "store/LocalStore.h"
#include "store/store_test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

AnswerKey key(const QString& user, const QString& endpoint, const QByteArray& request)
{
    return { user, endpoint, request };
}

// The default time is a fixed UTC instant with milliseconds, so a round trip is checked to the
// millisecond and to its time spec.
StoredAnswer answer(const QByteArray& body, qint64 receivedAtMs = 1'767'000'000'123)
{
    return { body, "application/json; charset=utf-8", QDateTime::fromMSecsSinceEpoch(receivedAtMs, Qt::UTC) };
}

QByteArray bodyOf(LocalStore& store, const AnswerKey& key)
{
    const auto found = await(store.lastAnswer(key));
    return found ? found->body : QByteArray("<none>");
}

// Keeps only the permission bits, so a regular file with mode 0100600 gives 0600. A missing file
// gives -1, so a WAL that was never created fails the comparison.
int modeOf(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

} // namespace

class TestLocalStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name = QStringLiteral("store.sqlite")) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // clearFolder makes each entry writable before removing it, so the store's 0600 files and the
    // folders a test created can be removed.
    void cleanup() { clearFolder(m_dir.path()); }

    void keepsAndFindsTheLastAnswer()
    {
        const AnswerKey vehicles = key("u1", "araclarim", R"({"page":1})");
        const AnswerKey noBody = key("u1", "haberler", "");
        {
            LocalStore store(path());
            QVERIFY(await(store.usable()));
            // Before anything is kept, the lookup finds nothing rather than an empty answer.
            QCOMPARE(await(store.lastAnswer(vehicles)), std::nullopt);

            store.keepAnswer(vehicles, answer("[1]"));
            // A second answer for the same key replaces the first; only the newer body and time
            // must come back.
            store.keepAnswer(vehicles, answer("[1,2]", 1'767'000'999'001));
            // An empty body with its own content type must still be kept and found, not treated as
            // no answer.
            store.keepAnswer(noBody, { "", "text/plain", QDateTime::currentDateTimeUtc() });
            QCOMPARE(await(store.lastAnswer(vehicles)), answer("[1,2]", 1'767'000'999'001));
        }
        // Another store on the same file (the next start of the app) finds what was kept.
        LocalStore store(path());
        const auto found = await(store.lastAnswer(vehicles));
        QVERIFY(found);
        QCOMPARE(found->body, QByteArray("[1,2]"));
        QCOMPARE(found->contentType, QByteArray("application/json; charset=utf-8"));
        QCOMPARE(found->receivedAt.toMSecsSinceEpoch(), 1'767'000'999'001);
        // The time must come back as UTC, not only as the same instant.
        QCOMPARE(found->receivedAt.timeSpec(), Qt::UTC);
        const auto empty = await(store.lastAnswer(noBody));
        QVERIFY(empty);
        QCOMPARE(empty->body, QByteArray());
        QCOMPARE(empty->contentType, QByteArray("text/plain"));
    }

    void everyPartOfTheKeyCounts_data()
    {
        QTest::addColumn<AnswerKey>("asked");
        QTest::addColumn<bool>("found");
        // clang-format off
        QTest::newRow("same key")            << key("u1", "ihaleler", R"({"il":6})") << true;
        QTest::newRow("another user")        << key("u2", "ihaleler", R"({"il":6})") << false;
        QTest::newRow("another endpoint")    << key("u1", "ilanlar",  R"({"il":6})") << false;
        QTest::newRow("another request")     << key("u1", "ihaleler", R"({"il":7})") << false;
        // The request is compared byte for byte, not as parsed JSON, so a changed space is a
        // different key.
        QTest::newRow("request's spacing")   << key("u1", "ihaleler", R"({"il": 6})") << false;
        QTest::newRow("no request")          << key("u1", "ihaleler", "") << false;
        QTest::newRow("user id's case")      << key("U1", "ihaleler", R"({"il":6})") << false;
        // clang-format on
    }
    void everyPartOfTheKeyCounts()
    {
        QFETCH(AnswerKey, asked);
        QFETCH(bool, found);
        LocalStore store(path());
        // Not awaited; the lookup inside bodyOf must still see it.
        store.keepAnswer(key("u1", "ihaleler", R"({"il":6})"), answer("kept"));
        QCOMPARE(bodyOf(store, asked), found ? QByteArray("kept") : QByteArray("<none>"));
    }

    void forgettingAUserLeavesNoTraceOfThem()
    {
        LocalStore store(path());
        const QByteArray request = R"({"page":1})";
        store.keepAnswer(key("first", "araclarim", request), answer("first-old-plate-06ABC123"));
        store.keepAnswer(key("first", "araclarim", request), answer("first-new-plate-34XYZ987"));
        store.keepAnswer(key("first", "ajanda", request), answer("first-agenda"));
        store.keepAnswer(key("second", "araclarim", request), answer("second-plate-35QWE456"));

        // Awaited so that the lookups below run after the removal.
        await(store.forgetUser("first"));
        QCOMPARE(bodyOf(store, key("first", "araclarim", request)), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, key("first", "ajanda", request)), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, key("second", "araclarim", request)), QByteArray("second-plate-35QWE456"));

        // Neither the file nor its WAL still holds the forgotten bodies, the replaced one included.
        await(store.settled());
        // The bodies may sit in the main file or in its WAL, so both are searched.
        // await(settled()) above lets the writes finish before the bytes are read.
        const QByteArray onDisk = fileBytes(path()) + fileBytes(path() + "-wal");
        QVERIFY(onDisk.contains("second-plate-35QWE456"));
        // The old plate was replaced before forgetUser; its bytes must be gone too, not left
        // behind in the file.
        for (const char* gone : { "first-old-plate", "first-new-plate", "first-agenda" })
            QVERIFY2(!onDisk.contains(gone), gone);
    }

    void dropsTheLeastRecentlyUsedQueryOfAnEndpoint()
    {
        // The limit of 3 applies to each user and endpoint together: u2's "ilanlar" answer
        // survives although u1 keeps three pages of the same endpoint.
        LocalStore store(path(), { .answersPerEndpoint = 3, .totalBytes = 1'000'000 });
        const auto page = [](int n) { return key("u1", "ilanlar", QByteArray::number(n)); };
        store.keepAnswer(key("u1", "ajanda", "1"), answer("other endpoint"));
        store.keepAnswer(key("u2", "ilanlar", "1"), answer("other user"));
        store.keepAnswer(page(1), answer("p1"));
        store.keepAnswer(page(2), answer("p2"));
        store.keepAnswer(page(3), answer("p3"));
        QCOMPARE(bodyOf(store, page(1)), QByteArray("p1")); // a read is a use: now page 2 is the oldest
        // Use order before this line is p2, p3, p1, so keeping p4 drops p2, leaving p3, p1, p4.
        store.keepAnswer(page(4), answer("p4"));
        store.keepAnswer(page(3), answer("p3 again")); // replacing is a use too, and adds no row
        // After p3 was replaced the order is p1, p4, p3, so keeping p5 drops p1, leaving p4, p3,
        // p5.
        store.keepAnswer(page(5), answer("p5"));

        QCOMPARE(bodyOf(store, page(2)), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, page(1)), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, page(3)), QByteArray("p3 again"));
        QCOMPARE(bodyOf(store, page(4)), QByteArray("p4"));
        QCOMPARE(bodyOf(store, page(5)), QByteArray("p5"));
        QCOMPARE(bodyOf(store, key("u1", "ajanda", "1")), QByteArray("other endpoint"));
        QCOMPARE(bodyOf(store, key("u2", "ilanlar", "1")), QByteArray("other user"));
    }

    void dropsTheLeastRecentlyUsedBodiesBeyondTheTotal()
    {
        // Only body bytes count toward the total: the 1000-byte body below fits although its
        // content type would push it past 1000.
        LocalStore store(path(), { .answersPerEndpoint = 20, .totalBytes = 1000 });
        const auto of = [](const char* user) { return key(user, "haberler", "{}"); };
        const QByteArray fourHundred(400, 'x');
        store.keepAnswer(of("a"), answer("a" + fourHundred));
        store.keepAnswer(of("b"), answer("b" + fourHundred));
        QVERIFY(await(store.lastAnswer(of("a")))); // b is now the least recently used
        // a and b take 401 bytes each (802). c brings 1203, over 1000, so the least recently used
        // b goes, leaving 802.
        store.keepAnswer(of("c"), answer("c" + fourHundred));
        QCOMPARE(bodyOf(store, of("b")), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, of("a")), "a" + fourHundred);
        QCOMPARE(bodyOf(store, of("c")), "c" + fourHundred);

        // An answer larger than the whole store is not kept, and does not push the others out; the
        // older answer of its key is no longer its last one and goes.
        store.keepAnswer(of("c"), answer(QByteArray(1001, 'y')));
        // The 1001-byte body is over the total and is not kept. The old c is dropped too, leaving
        // only a (401 bytes).
        QCOMPARE(bodyOf(store, of("c")), QByteArray("<none>"));
        QCOMPARE(bodyOf(store, of("a")), "a" + fourHundred);

        // Exactly the total fits.
        store.keepAnswer(of("d"), answer(QByteArray(1000, 'd')));
        // a and d together are 1401 bytes, so a goes and d alone makes exactly 1000.
        QCOMPARE(bodyOf(store, of("d")), QByteArray(1000, 'd'));
        QCOMPARE(bodyOf(store, of("a")), QByteArray("<none>"));
    }

    void createsAFileOnlyItsOwnerCanRead()
    {
        // With umask 022 a new file would usually get 0644. Expecting 0600 checks that the store
        // sets the mode itself. The umask is restored only after the store has closed.
        const mode_t before = ::umask(022);
        // The store must create the missing folders of this path itself.
        const QString nested = path("app-data/Kalvena/store.sqlite");
        {
            LocalStore store(nested);
            store.keepAnswer(key("u1", "ajanda", "{}"), answer("[]"));
            await(store.settled());
            QCOMPARE(modeOf(nested), 0600);
            QCOMPARE(modeOf(nested + "-wal"), 0600);
            QCOMPARE(modeOf(nested + "-shm"), 0600);
        }
        ::umask(before);
        RawConnection raw(nested);
        // Journal mode is stored in the file, so a separate connection must see WAL.
        QCOMPARE(raw.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    }

    void upgradesAFileOfTheFirstVersion()
    {
        {
            // The file as the first version of the app left it.
            RawConnection old(path());
            // Each statement must run without an error text, or the starting file would not be the
            // one meant. The blobs are the request and body bytes that the lookups below ask for.
            for (const char* statement : {
                     "PRAGMA journal_mode = WAL",
                     "CREATE TABLE answers (user_id TEXT NOT NULL, endpoint TEXT NOT NULL, request BLOB NOT NULL,"
                     " received_at INTEGER NOT NULL, last_used INTEGER NOT NULL, size INTEGER NOT NULL,"
                     " content_type BLOB NOT NULL, body BLOB NOT NULL, PRIMARY KEY (user_id, endpoint, request))",
                     "INSERT INTO answers VALUES ('u1', 'akaryakit', x'7b7d', 1767000000123, 1, 2, 'application/json', "
                     "x'5b5d')",
                     "INSERT INTO answers VALUES ('u1', 'ajanda', x'7b7d', 1767000000456, 2, 2, 'application/json', "
                     "x'5b5d')",
                     "PRAGMA user_version = 1",
                 })
                QCOMPARE(old.exec(statement), QString());
        }
        {
            // The two old rows already take 2 bytes each, over the total of 3. Keeping the 1-byte
            // answer drops ajanda, leaving 2 + 1 = 3.
            LocalStore store(path(), { .answersPerEndpoint = 20, .totalBytes = 3 });
            QVERIFY(await(store.usable()));
            const StoredAnswer kept { "[]", "application/json",
                QDateTime::fromMSecsSinceEpoch(1'767'000'000'123, Qt::UTC) };
            // Reading akaryakit makes it recently used, so ajanda, stored with last_used 2,
            // becomes the oldest.
            QCOMPARE(await(store.lastAnswer(key("u1", "akaryakit", "{}"))), kept);
            // The kept rows take part in the bounds: "ajanda" is now the least recently used.
            store.keepAnswer(key("u1", "haberler", "{}"), answer("."));
            QCOMPARE(bodyOf(store, key("u1", "ajanda", "{}")), QByteArray("<none>"));
            QCOMPARE(bodyOf(store, key("u1", "akaryakit", "{}")), QByteArray("[]"));
        }
        RawConnection upgraded(path());
        // After the upgrade the version is 4, with the last-use index and the two note tables,
        // both empty.
        QCOMPARE(upgraded.value("PRAGMA user_version").toInt(), 4);
        QCOMPARE(
            upgraded.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'answers_by_last_use'")
                .toInt(),
            1);
        QCOMPARE(upgraded.value("SELECT count(*) FROM tender_changes").toInt(), 0);
        QCOMPARE(upgraded.value("SELECT count(*) FROM due_notices").toInt(), 0);
        QCOMPARE(upgraded.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    // A tender that moved twice shows where it was before the first move; one that moved back is
    // no change; a description change stays noted; seen, another user's and forgotten rows go.
    void notesTenderChangesUntilSeen()
    {
        LocalStore store(path());
        // The fields are the tender id, the date before, the date after, and whether the
        // description changed.
        const TenderChange moved { "41", "2027-01-12 10:00", "2027-01-19 10:00", false };
        const TenderChange described { "42", "2027-02-01 09:00", "2027-02-01 09:00", true };
        QCOMPARE(
            await(store.noteTenderChanges("u1", { moved, described })), (QList<TenderChange> { moved, described }));
        const QList<TenderChange> again = await(store.noteTenderChanges("u1",
            { { "41", "2027-01-19 10:00", "2027-01-26 10:00", false },
                { "42", "2027-02-01 09:00", "2027-02-03 09:00", false } }));
        // 41 moved from 12 to 19, then from 19 to 26, and is reported as 12 to 26. 42's
        // description flag stays true while its date moves from 1 to 3.
        QCOMPARE(again,
            (QList<TenderChange> { { "41", "2027-01-12 10:00", "2027-01-26 10:00", false },
                { "42", "2027-02-01 09:00", "2027-02-03 09:00", true } }));
        // An empty list for u2 returns nothing: u1's notes are not shared.
        QCOMPARE(await(store.noteTenderChanges("u2", {})), QList<TenderChange>());

        // 41 going back to 12 matches its first date, so it is no longer a change. 42 is still
        // unseen and is returned.
        QCOMPARE(await(store.noteTenderChanges("u1", { { "41", "2027-01-26 10:00", "2027-01-12 10:00", false } })),
            (QList<TenderChange> { { "42", "2027-02-01 09:00", "2027-02-03 09:00", true } }));
        store.tenderChangeSeen("u1", "42");
        // An empty list returns only the changes still noted, and none are left once 42 is seen.
        QCOMPARE(await(store.noteTenderChanges("u1", {})), QList<TenderChange>());

        await(store.noteTenderChanges("u1", { moved }));
        await(store.forgetUser("u1"));
        QCOMPARE(await(store.noteTenderChanges("u1", {})), QList<TenderChange>());
    }

    // Each reminder is given once, per user, across a reopening of the file; a moved date is a
    // new reminder.
    void claimsEachReminderOnce()
    {
        // The fields are the item key, its due date and the days before it that the reminder is
        // for.
        const DueNotice inspection30 { "arac/11/muayene", QDate(2027, 1, 12), 30 };
        const DueNotice inspection7 { "arac/11/muayene", QDate(2027, 1, 12), 7 };
        const DueNotice tender1 { "ajanda/5", QDate(2027, 2, 1), 1 };
        {
            LocalStore store(path());
            QCOMPARE(await(store.claimNotices("u1", { inspection30, tender1 })), (QList<DueNotice> { inspection30, tender1 }));
            // inspection30 and tender1 were already claimed, so only inspection7 is new.
            QCOMPARE(await(store.claimNotices("u1", { inspection30, inspection7, tender1 })), QList<DueNotice> { inspection7 });
            // Claims are per user, so u2 still gets inspection30.
            QCOMPARE(await(store.claimNotices("u2", { inspection30 })), QList<DueNotice> { inspection30 });
        }
        LocalStore reopened(path());
        // Claims survive reopening the file, so neither reminder is given again.
        QCOMPARE(await(reopened.claimNotices("u1", { inspection30, inspection7 })), QList<DueNotice>());
        const DueNotice renewed { "arac/11/muayene", QDate(2028, 1, 12), 30 };
        // A new due date makes a new reminder, even with the same key and day count.
        QCOMPARE(await(reopened.claimNotices("u1", { renewed })), QList<DueNotice> { renewed });

        // Signing out forgets them.
        await(reopened.forgetUser("u1"));
        // After forgetUser, u1 can claim again, while u2's claim stays in place.
        QCOMPARE(await(reopened.claimNotices("u1", { inspection30 })), QList<DueNotice> { inspection30 });
        QCOMPARE(await(reopened.claimNotices("u2", { inspection30 })), QList<DueNotice>());
    }
};

// No GUI is needed; the store's futures complete under a QCoreApplication.
QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_local_store.moc"
