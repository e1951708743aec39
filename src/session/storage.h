#pragma once

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// The device's encrypted key-value store (the OS key store through QtKeychain).
// All known keys are read once when the store opens; reads after loaded() come from memory,
// so a value is available synchronously. Writes and removals update memory at once and reach
// the key store in the order they were made. Without a usable key store nothing is written
// anywhere: values live only while the process runs.
class KeyValueStore : public QObject {
    Q_OBJECT
public:
    enum class Backing {
        OsKeyStore, // the platform's key store, encrypted at rest
        MemoryOnly, // nothing leaves the process (tests)
    };
    enum class Opening {
        AtOnce,
        WhenAsked, // by open(): the app opens it once its first frame is on screen
    };
    explicit KeyValueStore(const QString& service, const QStringList& keys = { QStringLiteral("parent") },
        QObject* parent = nullptr, Backing backing = Backing::OsKeyStore, Opening opening = Opening::AtOnce);
    ~KeyValueStore() override;

    // Starts reading the known keys; later calls do nothing. Changes made before it are kept in
    // order behind the reads.
    void open();
    QFuture<void> loaded() const { return m_loaded; }
    bool isLoaded() const { return m_loaded.isFinished(); }
    bool persistent() const { return m_persistent; }

    std::optional<QString> value(const QString& key) const;
    bool isIdle() const { return !m_running && m_queue.empty(); }
    // Runs the event loop until every queued change has reached the key store, or the time is up.
    // The app calls it on the way out, so a logout just before quitting is not lost.
    bool waitUntilIdle(int timeoutMs);
    QFuture<void> write(const QString& key, const QString& value);
    QFuture<void> remove(const QString& key);

private:
    void enqueue(std::function<void(std::function<void()> done)> job);
    void runNext();
    void startRead(const QString& key, std::function<void()> done);
    QFuture<void> enqueueChange(const QString& key, const std::optional<QString>& value);

    QString m_service;
    QStringList m_keys;
    bool m_opened = false;
    QHash<QString, QString> m_values;
    bool m_persistent = true;
    QPromise<void> m_loadPromise;
    QFuture<void> m_loaded;
    std::deque<std::function<void(std::function<void()>)>> m_queue;
    bool m_running = false;
};

// The app's handle for ending a session.
class SecureStorage {
public:
    explicit SecureStorage(KeyValueStore* store)
        : m_store(store)
    {
    }
    QFuture<void> deleteSecureData() { return m_store->remove(QStringLiteral("parent")); }

private:
    KeyValueStore* m_store;
};
