#include "session/storage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <qt6keychain/keychain.h>

#include <iterator>
#include <memory>
#include <utility>

using namespace QKeychain;

KeyValueStore::KeyValueStore(
    const QString& service, const QStringList& keys, QObject* parent, Backing backing, Opening opening)
    : QObject(parent)
    , m_service(service)
    , m_keys(keys)
    , m_persistent(backing == Backing::OsKeyStore)
{
    m_loaded = m_loadPromise.future();
    m_loadPromise.start();
    if (opening == Opening::AtOnce)
        open();
}

void KeyValueStore::open()
{
    if (std::exchange(m_opened, true))
        return;
    // The reads go first: a change queued before opening must not be overwritten by the old value.
    std::deque<std::function<void(std::function<void()>)>> reads;
    for (const QString& key : std::as_const(m_keys))
        reads.push_back([this, key](std::function<void()> done) { startRead(key, std::move(done)); });
    reads.push_back([this](std::function<void()> done) {
        m_loadPromise.finish();
        done();
    });
    m_queue.insert(m_queue.begin(), std::make_move_iterator(reads.begin()), std::make_move_iterator(reads.end()));
    if (!m_running)
        runNext();
}

KeyValueStore::~KeyValueStore()
{
    if (!m_loaded.isFinished())
        m_loadPromise.finish();
}

std::optional<QString> KeyValueStore::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

QFuture<void> KeyValueStore::write(const QString& key, const QString& value)
{
    m_values.insert(key, value);
    return enqueueChange(key, value);
}

QFuture<void> KeyValueStore::remove(const QString& key)
{
    m_values.remove(key);
    return enqueueChange(key, std::nullopt);
}

bool KeyValueStore::waitUntilIdle(int timeoutMs)
{
    open(); // changes queued before the store was opened still have to get there
    const QDeadlineTimer deadline(timeoutMs);
    while (!isIdle() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return isIdle();
}

void KeyValueStore::enqueue(std::function<void(std::function<void()>)> job)
{
    m_queue.push_back(std::move(job));
    if (m_opened && !m_running)
        runNext();
}

void KeyValueStore::runNext()
{
    if (m_queue.empty()) {
        m_running = false;
        return;
    }
    m_running = true;
    auto job = std::move(m_queue.front());
    m_queue.pop_front();
    job([this] { runNext(); });
}

void KeyValueStore::startRead(const QString& key, std::function<void()> done)
{
    if (!m_persistent) {
        done();
        return;
    }
    // Jobs belong to no one and delete themselves once finished: the key store's answer arrives
    // through a callback that holds the job, so a job deleted with its store while the answer is
    // on its way would be used after it is gone.
    auto* job = new ReadPasswordJob(m_service, nullptr);
    job->setAutoDelete(true);
    job->setKey(key);
    connect(job, &Job::finished, this, [this, key, done = std::move(done)](Job* j) {
        switch (j->error()) {
        case NoError:
            // A value written during loading is newer than the stored one.
            if (!m_values.contains(key))
                m_values.insert(key, static_cast<ReadPasswordJob*>(j)->textData());
            break;
        case EntryNotFound:
            break;
        default:
            // No usable key store: keep the session in memory only.
            m_persistent = false;
            break;
        }
        done();
    });
    job->start();
}

QFuture<void> KeyValueStore::enqueueChange(const QString& key, const std::optional<QString>& value)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    enqueue([this, key, value, promise](std::function<void()> done) {
        auto finish = [promise, done = std::move(done)] {
            promise->finish();
            done();
        };
        if (!m_persistent) {
            finish();
            return;
        }
        Job* job = nullptr;
        if (value) {
            auto* w = new WritePasswordJob(m_service, nullptr);
            w->setTextData(*value);
            job = w;
        } else {
            job = new DeletePasswordJob(m_service, nullptr);
        }
        job->setAutoDelete(true);
        job->setKey(key);
        connect(job, &Job::finished, this, [finish = std::move(finish)](Job*) { finish(); });
        job->start();
    });
    return future;
}
