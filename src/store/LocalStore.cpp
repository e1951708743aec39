/*
 * Runs all database work on a thread of its own, holding the StoreDatabase and the three tables
 * built on it. Each public method copies its arguments into a lambda and queues it to the Worker's
 * context object. post gives no result; ask returns a QFuture that a QPromise completes once the
 * job has run. Queued calls to one object run in the order they were posted. So the open job
 * queued by the constructor runs before any request, and a keep is seen by any find queued after
 * it. The destructor queues teardown behind all pending work and waits for the thread.
 */
#include "store/LocalStore.h"

#include "store/AnswerTable.h"
#include "store/NoticeLedger.h"
#include "store/StoreDatabase.h"
#include "store/TenderChangeTable.h"

#include <QPromise>
#include <QStandardPaths>
#include <QThread>

#include <type_traits>

// The store's thread and what lives on it. Work is queued as events to one object of that thread,
// so it runs strictly in the order it was asked for.
class LocalStore::Worker {
public:
    Worker(QString path, Limits limits)
        : path(std::move(path))
        , limits(limits)
    {
        thread.setObjectName(QStringLiteral("kalvena-store"));
        // Moved before the thread starts, so every job queued to it runs on that thread.
        context.moveToThread(&thread);
        thread.start();
        // Queued rather than done here: the constructor returns at once, and the connection is
        // made on the thread that will use it.
        post([this] {
            db = std::make_unique<StoreDatabase>(this->path);
            db->open();
            answers = std::make_unique<AnswerTable>(*db, this->limits);
            tenderChanges = std::make_unique<TenderChangeTable>(*db);
            notices = std::make_unique<NoticeLedger>(*db);
        });
    }

    ~Worker()
    {
        // The tables hold references to db, so they go first; quit only ends the loop after this
        // job, which runs after everything queued earlier.
        post([this] {
            answers.reset();
            tenderChanges.reset();
            notices.reset();
            db.reset();
            QThread::currentThread()->quit();
        });
        // Blocks until the loop has ended, so no job can still reach the Worker while it is
        // destroyed.
        thread.wait();
    }

    template <typename Job> void post(Job job)
    {
        QMetaObject::invokeMethod(&context, std::move(job), Qt::QueuedConnection);
    }

    // Runs `job` on the store's thread and completes the future with what it returns.
    template <typename T, typename Job> QFuture<T> ask(Job job)
    {
        // Shared, because the queued copy of the lambda must keep the promise alive after ask has
        // returned.
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        QFuture<T> future = promise->future();
        post([promise, job = std::move(job)] {
            // A void job has no result to add.
            if constexpr (std::is_void_v<T>)
                job();
            else
                promise->addResult(job());
            // Finished even when no result was added, so a QFuture<void> waiting on it completes.
            promise->finish();
        });
        return future;
    }

    const QString path;
    const Limits limits;
    QThread thread;
    QObject context;
    // Made, used and destroyed on the store's thread only.
    std::unique_ptr<StoreDatabase> db;
    std::unique_ptr<AnswerTable> answers;
    std::unique_ptr<TenderChangeTable> tenderChanges;
    std::unique_ptr<NoticeLedger> notices;
};

LocalStore::LocalStore(QString filePath, QObject* parent)
    : LocalStore(std::move(filePath), Limits {}, parent)
{
}

LocalStore::LocalStore(QString filePath, Limits limits, QObject* parent)
    : QObject(parent)
    , m_worker(std::make_unique<Worker>(std::move(filePath), limits))
{
}

LocalStore::~LocalStore() = default;

QString LocalStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/store.sqlite");
}

QString LocalStore::filePath() const { return m_worker->path; }

QFuture<std::optional<StoredAnswer>> LocalStore::lastAnswer(const AnswerKey& key)
{
    // The key is copied because the job runs later on another thread. The raw Worker pointer stays
    // valid because the destructor waits for every queued job.
    return m_worker->ask<std::optional<StoredAnswer>>([w = m_worker.get(), key] { return w->answers->find(key); });
}

void LocalStore::keepAnswer(const AnswerKey& key, const StoredAnswer& answer)
{
    m_worker->post([w = m_worker.get(), key, answer] { w->answers->keep(key, answer); });
}

QFuture<QList<TenderChange>> LocalStore::noteTenderChanges(const QString& userId, const QList<TenderChange>& changes)
{
    return m_worker->ask<QList<TenderChange>>(
        [w = m_worker.get(), userId, changes] { return w->tenderChanges->note(userId, changes); });
}

void LocalStore::tenderChangeSeen(const QString& userId, const QString& entryId)
{
    m_worker->post([w = m_worker.get(), userId, entryId] { w->tenderChanges->seen(userId, entryId); });
}

QFuture<void> LocalStore::forgetUser(const QString& userId)
{
    return m_worker->ask<void>([w = m_worker.get(), userId] {
        w->tenderChanges->forgetUser(userId);
        w->notices->forgetUser(userId);
        w->answers->forgetUser(userId); // last: it scrubs the file of what both deleted
    });
}

void LocalStore::forgetList(LocalStore* store, const std::optional<QString>& userId, const QString& endpoint)
{
    // Static, so that callers may pass a null store.
    if (!store || !userId)
        return;
    store->m_worker->post(
        [w = store->m_worker.get(), user = *userId, endpoint] { w->answers->forgetEndpoint(user, endpoint); });
}

QFuture<QList<DueNotice>> LocalStore::claimNotices(const QString& userId, const QList<DueNotice>& notices)
{
    // The time is taken on the calling thread when the claim is asked for, not when the job runs.
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    return m_worker->ask<QList<DueNotice>>(
        [w = m_worker.get(), userId, notices, nowMs] { return w->notices->claim(userId, notices, nowMs); });
}

QFuture<void> LocalStore::settled()
{
    // The empty job runs only after every job queued before it, so its completion marks them all
    // done.
    return m_worker->ask<void>([] {});
}

QFuture<bool> LocalStore::usable()
{
    // open ran in the first queued job, so the flag already holds its outcome.
    return m_worker->ask<bool>([w = m_worker.get()] { return w->db->usable(); });
}
