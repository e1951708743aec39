#include "session/storage.h"

#include <QCoreApplication>
#include <QTest>
#include <QUuid>

// Runs against the real key store (Secret Service on Linux); scripts/test unlocks a throw-away keyring.
class TestStorage : public QObject {
    Q_OBJECT

    const QString service = QStringLiteral("Kalvena-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    static void waitFor(const QFuture<void>& f) { QTRY_VERIFY_WITH_TIMEOUT(f.isFinished(), 10000); }

private Q_SLOTS:
    void writeReadBackDelete()
    {
        const QString record = QStringLiteral(R"({"user_id":"1","fname":"Çağrı"})");
        {
            KeyValueStore store(service);
            waitFor(store.loaded());
            QVERIFY2(store.persistent(), "no usable key store: run the tests through scripts/test");
            QVERIFY(!store.value("parent"));
            const auto written = store.write("parent", record);
            QCOMPARE(store.value("parent"), std::optional<QString>(record)); // memory first
            waitFor(written);
        }
        {
            KeyValueStore reopened(service);
            waitFor(reopened.loaded());
            QCOMPARE(reopened.value("parent"), std::optional<QString>(record));
            SecureStorage secure(&reopened);
            const auto removed = secure.deleteSecureData();
            QVERIFY(!reopened.value("parent"));
            waitFor(removed);
        }
        KeyValueStore afterDelete(service);
        waitFor(afterDelete.loaded());
        QVERIFY(!afterDelete.value("parent"));
    }

    void changesReachTheStoreInOrder()
    {
        KeyValueStore store(service);
        store.write("parent", "a");
        store.remove("parent");
        store.write("parent", "b");
        QVERIFY(!store.isIdle());
        QVERIFY(store.waitUntilIdle(10000)); // what the app does on its way out
        KeyValueStore reopened(service);
        waitFor(reopened.loaded());
        QCOMPARE(reopened.value("parent"), std::optional<QString>("b"));
        waitFor(reopened.remove("parent"));
    }

    // A store that goes while its reads and writes are still with the key store (a screen or a
    // test that ends at once): the key store's late answers must find nothing deleted.
    void storeGoneBeforeTheKeyStoreAnswers()
    {
        for (int i = 0; i < 5; ++i) {
            auto* store = new KeyValueStore(service);
            QCoreApplication::processEvents(); // the read has started and waits for its answer
            delete store;
        }
        // The key store answers in order: once a later store has its answer, the earlier ones
        // have had theirs too.
        KeyValueStore later(service);
        waitFor(later.loaded());
        waitFor(later.remove("parent"));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
