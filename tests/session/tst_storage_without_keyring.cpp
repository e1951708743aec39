/*
 * Runs the key-value store with no key store in reach and checks that a session record lives only
 * in memory. The store finishes loading, reports that it is not persistent, and accepts a write
 * that can then be read back. No file under the home or temporary directories may contain the
 * token, and a second store with the same service name must start empty.
 */
#include "session/storage.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

// Started with an unreachable session bus: the store must keep the session in memory only.
class TestStorageWithoutKeyring : public QObject {
    Q_OBJECT

    static QStringList filesContaining(const QByteArray& needle)
    {
        // Scans every file under the home and temporary locations, hidden ones and subdirectories
        // included, and collects those whose bytes contain the needle.
        QStringList hits;
        for (const auto location : { QStandardPaths::HomeLocation, QStandardPaths::TempLocation }) {
            QDirIterator it(
                QStandardPaths::writableLocation(location), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                // Files of 10 MB or more are skipped rather than read whole, and files that cannot
                // be opened are passed over.
                if (f.size() < 10'000'000 && f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
                    hits << f.fileName();
            }
        }
        return hits;
    }

private Q_SLOTS:
    void sessionLivesInMemoryOnly()
    {
        // The token carries the current time in milliseconds, so it cannot be on disk from an
        // earlier run, and any hit must come from this one.
        const QByteArray secret = "tok-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        KeyValueStore store(QStringLiteral("Kalvena-test-no-keyring"));
        // Loading finishes asynchronously, so the test polls for up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(store.isLoaded(), 30000);
        QVERIFY(!store.persistent());
        QVERIFY(!store.value("parent"));

        const QString record = QStringLiteral(R"({"user_id":"1","token":"%1"})").arg(QString::fromLatin1(secret));
        const auto written = store.write("parent", record);
        QTRY_VERIFY_WITH_TIMEOUT(written.isFinished(), 10000);
        QCOMPARE(store.value("parent"), std::optional<QString>(record)); // usable while running
        QCOMPARE(filesContaining(secret), QStringList {}); // and written nowhere

        // A second store under the same name stands for the next start of the app.
        KeyValueStore nextRun(QStringLiteral("Kalvena-test-no-keyring"));
        QTRY_VERIFY_WITH_TIMEOUT(nextRun.isLoaded(), 30000);
        QVERIFY(!nextRun.value("parent"));
    }
};

QTEST_GUILESS_MAIN(TestStorageWithoutKeyring)
#include "tst_storage_without_keyring.moc"
