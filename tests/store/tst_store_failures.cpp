/*
 * Drives LocalStore through failures it has to survive: damaged, unreadable, read-only,
 * newer-version and locked files, a full disk, and a writer process killed mid-write. Each case
 * builds the troubled file with plain file calls or a RawConnection, then opens a LocalStore on
 * it. It checks through usable(), lastAnswer(), keepAnswer() and settled() that the store either
 * recovers or stays unusable and leaves the file untouched. Expected warnings are declared with
 * ignoreMessage before the store opens, and cleanup() empties the shared temporary folder after
 * each case.
 */
#include "store/LocalStore.h"
#include "store/store_test_support.h"
#include "store/writer_answers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The key used by most cases; its fields are only compared here, never read apart.
const AnswerKey fuel { QStringLiteral("u1"), QStringLiteral("akaryakit"), R"({"il":6})" };

// The timestamp is not checked by any case; only the body is.
StoredAnswer answer(const QByteArray& body) { return { body, "application/json", QDateTime::currentDateTimeUtc() }; }

QByteArray bodyOf(LocalStore& store, const AnswerKey& key)
{
    const auto found = await(store.lastAnswer(key));
    return found ? found->body : QByteArray("<none>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return only from this helper, so a failure here is recorded but the
    // calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store file with a few dozen answers, closed cleanly (its WAL folded in).
QByteArray healthyStoreBytes(const QString& path)
{
    {
        // The inner scope destroys the store before the bytes are read, so the copy is of the
        // closed file.
        LocalStore store(path);
        // 40 bodies of 3000 bytes, about 120 KB, spread the data over many pages, so halving or
        // overwriting the file lands inside stored answers.
        for (int n = 0; n < 40; ++n)
            store.keepAnswer({ "u1", "ilanlar", QByteArray::number(n) }, answer(QByteArray(3000, char('a' + n % 26))));
    }
    return fileBytes(path);
}

// Fails the calling case unless chmod returns 0.
void chmodOrFail(const QString& path, mode_t mode) { QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0); }

// Root passes every permission check, so refused access is tried as "nobody" when the suite runs
// as root (CI does). Files made before keep their owner.
class AsUnprivileged {
public:
    AsUnprivileged()
    {
        // Anyone but root already meets permission checks, so nothing is changed.
        if (::geteuid() != 0)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        // The group is set first because it cannot be changed once the user is nobody. If nobody
        // is missing or a call fails, m_dropped stays false and the case runs as root.
        m_dropped = nobody && ::setegid(nobody->pw_gid) == 0 && ::seteuid(nobody->pw_uid) == 0;
    }
    ~AsUnprivileged()
    {
        // The order is the reverse of the drop, because the group can only be restored after root
        // is back.
        if (m_dropped && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("could not return to root");
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

private:
    // True only when both ids were changed, so the destructor restores only what was dropped.
    bool m_dropped = false;
};

// A real full disk: a small tmpfs of its own.
class SmallDisk {
public:
    SmallDisk(const QString& path, const char* size)
        : m_path(path)
    {
        QDir().mkpath(path);
        // The size string is passed as tmpfs mount data. Without root the call fails, m_mounted
        // stays false, and the caller skips.
        m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, size) == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH unmounts lazily, so an unmount still succeeds if something holds a file there
        // open.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Holds an exclusive lock on a store file that no one else has open, as another program might: in
// exclusive locking mode even WAL readers are shut out.
void holdExclusively(RawConnection& holder)
{
    // Exclusive locking mode keeps the lock after the transaction ends instead of releasing it.
    QCOMPARE(holder.exec("PRAGMA locking_mode = EXCLUSIVE"), QString());
    QCOMPARE(holder.exec("BEGIN EXCLUSIVE"), QString());
    // The transaction is never committed, so the lock lasts as long as holder lives.
    QCOMPARE(holder.exec("CREATE TABLE held (x)"), QString());
}

} // namespace

class TestStoreFailures : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Default name for the store file; other names are joined under the same temporary folder.
    QString path(const QString& name = QStringLiteral("store.sqlite")) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // So that an unprivileged user can reach the folders the cases make.
        chmodOrFail(m_dir.path(), 0755);
    }

    // Runs after every case and row, so each one starts from an empty folder.
    void cleanup() { clearFolder(m_dir.path()); }

    void aDamagedFileIsMovedAsideForAFreshOne_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("truncated database") << "truncated";
        QTest::newRow("overwritten pages") << "overwritten";
    }
    void aDamagedFileIsMovedAsideForAFreshOne()
    {
        QFETCH(QString, damage);
        QByteArray bytes;
        if (damage == "random") {
            bytes.resize(16384);
            // Fills the 16384 bytes as 4096 random 32-bit words.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        } else {
            bytes = healthyStoreBytes(path());
            if (damage == "truncated")
                bytes.truncate(bytes.size() / 2);
            else
                bytes.replace(bytes.size() / 3, 8192, QByteArray(8192, '\x5a'));
        }
        writeFile(path(), bytes);

        // Declared before construction so the warnings are covered whenever the store emits them
        // while opening.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* is damaged"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Moved the damaged store file aside"));
        LocalStore store(path());
        QVERIFY(await(store.usable()));
        // The fresh file starts empty: nothing from the damaged one is carried over.
        QCOMPARE(bodyOf(store, fuel), QByteArray("<none>"));
        store.keepAnswer(fuel, answer("fresh"));
        QCOMPARE(bodyOf(store, fuel), QByteArray("fresh"));

        const QStringList aside = QDir(m_dir.path()).entryList({ "store.sqlite.corrupt-*" }, QDir::Files);
        // Exactly one aside file, and its bytes are the damaged file's, unchanged.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(path(aside.first())), bytes);
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &info), 0);
        // The replacement file must be readable and writable only by its owner.
        QCOMPARE(info.st_mode & 0777, 0600U);
    }

    void aFileThatCannotBeUsedIsSkipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("trouble");
        // clang-format off
        QTest::newRow("read-only folder")            << "read-only/store.sqlite"       << "cannot be opened";
        // The store would have to create the folder new inside a folder it cannot write.
        QTest::newRow("missing folder, read-only parent") << "read-only/new/store.sqlite" << "cannot be opened";
        QTest::newRow("unreadable file")             << "open/unreadable.sqlite"       << "cannot be opened";
        QTest::newRow("read-only file")              << "open/read-only.sqlite"        << "cannot be written";
        // clang-format on
    }
    void aFileThatCannotBeUsedIsSkipped()
    {
        QFETCH(QString, file);
        QFETCH(QString, trouble);
        QVERIFY(QDir().mkpath(path("read-only")) && QDir().mkpath(path("open")));
        // Both files are made with the current user's rights, before any drop, so they exist
        // whatever user the case then runs as.
        healthyStoreBytes(path("open/unreadable.sqlite"));
        healthyStoreBytes(path("open/read-only.sqlite"));
        chmodOrFail(path("read-only"), 0555);
        // The folder is writable by anyone, so a refusal comes from the file's own mode and not
        // from the folder.
        chmodOrFail(path("open"), 0777);
        chmodOrFail(path("open/unreadable.sqlite"), 0000);
        chmodOrFail(path("open/read-only.sqlite"), 0444);
        // Read before the store opens; compared at the end to prove the store wrote nothing.
        const QByteArray before = fileBytes(path(file));

        // Each row expects its own wording of the trouble.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* " + trouble));
        {
            // The scope ends the store and restores root before the file is compared and cleanup
            // runs.
            AsUnprivileged unprivileged;
            LocalStore store(path(file));
            // Every call on an unusable store has to return quietly: no answer, no write, and
            // nothing forgotten on disk.
            QVERIFY(!await(store.usable()));
            QCOMPARE(await(store.lastAnswer({ "u1", "ilanlar", "0" })), std::nullopt);
            store.keepAnswer(fuel, answer("not kept"));
            await(store.forgetUser("u1"));
            QCOMPARE(bodyOf(store, fuel), QByteArray("<none>"));
        }
        QCOMPARE(fileBytes(path(file)), before);
    }

    void aFileOfANewerVersionIsLeftAlone()
    {
        {
            // Builds a WAL file whose user_version the store is expected to report as newer, per
            // the warning below.
            RawConnection newer(path());
            for (const char* statement :
                { "PRAGMA journal_mode = WAL", "CREATE TABLE answers (x)", "PRAGMA user_version = 9" })
                QCOMPARE(newer.exec(statement), QString());
        }
        const QByteArray before = fileBytes(path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* was written by a newer version"));
        {
            LocalStore store(path());
            QVERIFY(!await(store.usable()));
            store.keepAnswer(fuel, answer("not kept"));
            QCOMPARE(bodyOf(store, fuel), QByteArray("<none>"));
        }
        // The store must not migrate or rewrite the file it refuses.
        QCOMPARE(fileBytes(path()), before);
    }

    void aFileLockedBeforeOpeningIsSkipped()
    {
        {
            LocalStore store(path());
            // The scope closes the store, so the answer is on disk before the lock is taken.
            store.keepAnswer(fuel, answer("kept"));
        }
        RawConnection holder(path());
        // holder lives until the end of the case, so the lock covers every call below.
        holdExclusively(holder);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* is locked by another program"));
        QElapsedTimer clock;
        clock.start();
        LocalStore store(path());
        QVERIFY(!await(store.usable()));
        QCOMPARE(bodyOf(store, fuel), QByteArray("<none>"));
        store.keepAnswer(fuel, answer("not kept"));
        // settled() also waits for the dropped write, so the clock covers every call made on the
        // store.
        await(store.settled());
        // One busy time-out at the opening, then nothing waits.
        QCOMPARE_LT(clock.elapsed(), 6000);
    }

    void aWriteLockTakenLaterSkipsTheWritesUntilItIsReleased()
    {
        LocalStore store(path());
        store.keepAnswer(fuel, answer("before the lock"));
        // Makes sure the first answer is committed before another connection takes the write lock.
        await(store.settled());
        {
            // While the store has the file open in WAL mode, another program can take the write
            // lock but not shut readers out.
            RawConnection holder(path());
            QCOMPARE(holder.exec("BEGIN IMMEDIATE"), QString());
            // The delete is never committed, so WAL readers still see the earlier snapshot, which
            // is why the read below finds the first answer.
            QCOMPARE(holder.exec("DELETE FROM answers"), QString());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* is locked by another program"));
            // Any lock warning after the ignored first one fails the case.
            QTest::failOnWarning(QRegularExpression("is locked"));
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(bodyOf(store, fuel), QByteArray("before the lock"));
            store.keepAnswer(fuel, answer("while locked"));
            await(store.settled());
            // Each call waits one busy time-out at most; the second is not logged again.
            QCOMPARE_LT(clock.elapsed(), 10000);
        }
        // Leaving the scope closes holder, whose uncommitted delete is rolled back. The store
        // becomes usable again, and the write made while locked was dropped, not queued.
        QVERIFY(await(store.usable()));
        QCOMPARE(bodyOf(store, fuel), QByteArray("before the lock"));
        store.keepAnswer(fuel, answer("after the lock"));
        QCOMPARE(bodyOf(store, fuel), QByteArray("after the lock"));
    }

    void aFullDiskSkipsTheWriteAndKeepsWhatWasCommitted()
    {
        // A real ENOSPC from a 256 KiB tmpfs: the same write path as a full disk, which this test
        // cannot make of the machine's own. Mounting it needs root, as CI has.
        SmallDisk disk(path("disk"), "size=256k");
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString file = path("disk/store.sqlite");
        // Distinct keys differ only in request, 1 to 4.
        const auto page = [](int n) { return AnswerKey { "u1", "ilanlar", QByteArray::number(n) }; };
        {
            LocalStore store(file);
            store.keepAnswer(page(1), answer(QByteArray(20000, '1')));
            store.keepAnswer(page(2), answer(QByteArray(20000, '2')));
            // Two 20000-byte answers fit in 256 KiB and are committed before the disk fills.
            await(store.settled());

            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* cannot grow, the disk is full"));
            // 400000 bytes cannot fit in 256 KiB, so this write fails with the disk-full warning.
            store.keepAnswer(page(3), answer(QByteArray(400000, '3')));
            await(store.settled());
            // The second failed write must not be logged again.
            QTest::failOnWarning(QRegularExpression("disk is full"));
            // Replacing page 2 fails too, so its committed 20000-byte body has to remain.
            store.keepAnswer(page(2), answer(QByteArray(400000, '2')));

            QCOMPARE(bodyOf(store, page(1)), QByteArray(20000, '1'));
            QCOMPARE(bodyOf(store, page(2)), QByteArray(20000, '2'));
            QCOMPARE(bodyOf(store, page(3)), QByteArray("<none>"));
            // What fits is kept again.
            store.keepAnswer(page(4), answer("small"));
            QCOMPARE(bodyOf(store, page(4)), QByteArray("small"));
        }
        RawConnection check(file);
        QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        // Pages 1, 2 and 4; the file passed its integrity check after the failed writes.
        QCOMPARE(check.value("SELECT count(*) FROM answers").toInt(), 3);
    }

    void killedWhileWritingLosesNothingCommitted()
    {
        // The seed is logged so a failing run's kill times can be replayed.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill times from seed %u", seed);
        QRandomGenerator random(seed);
        int keptInAll = 0;
        for (int round = 0; round < 8; ++round) {
            QProcess writer;
            // Rounds start their numbers 100000 apart, so a body that a later round wrote for the
            // same key carries a larger n.
            writer.start(KALVENA_STORE_WRITER, { path(), QString::number(round * 100000) });
            QVERIFY(writer.waitForStarted());
            QByteArray out;
            // Reads until the first full line arrives, or 10 s pass without output.
            while (!out.contains("\n") && writer.waitForReadyRead(10000))
                out += writer.readAllStandardOutput();
            QVERIFY2(out.startsWith("ready\n"), out.constData());

            // Waits 20 to 200 ms; the upper bound is exclusive.
            QTest::qWait(random.bounded(20, 201));
            // SIGKILL gives the writer no chance to finish or close anything, which QProcess
            // reports as CrashExit.
            QCOMPARE(::kill(writer.processId(), SIGKILL), 0);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // Collects every line the writer printed before it died.
            out += writer.readAllStandardOutput();

            RawConnection check(path());
            // After each kill the file must reopen whole.
            QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            const QList<QByteArray> lines = out.split('\n');
            // The last piece is a line cut short by the kill, or nothing.
            for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
                QVERIFY2(lines[i].startsWith("kept "), lines[i].constData());
                // Skips the five characters of "kept ".
                const int n = lines[i].mid(5).toInt();
                const AnswerKey key = WriterAnswers::key(n);
                // A missing row yields an empty body, so sequenceOf gives -1 and the check below
                // fails.
                const int stored = WriterAnswers::sequenceOf(
                    check
                        .value("SELECT body FROM answers WHERE user_id = ? AND endpoint = ? AND request = ?",
                            { key.userId, key.endpoint, key.request })
                        .toByteArray());
                // The answer reported as kept, or a later one of the same key.
                QVERIFY2(stored >= n && stored % 35 == n % 35, qPrintable(QStringLiteral("%1: %2").arg(n).arg(stored)));
                ++keptInAll;
            }
        }
        qInfo("%d answers reported kept across the kills", keptInAll);
        // Guards against every kill landing before the first answer was kept.
        QVERIFY(keptInAll > 0);
    }
};

// Runs the suite with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestStoreFailures)
#include "tst_store_failures.moc"
