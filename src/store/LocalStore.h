#pragma once

#include "store/due_notice.h"
#include "store/stored_answer.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The app's one SQLite file: the last answer of every list request, per user. All database work
// runs on one thread of the store's own, with the one connection it opened; the interface thread
// only queues work and gets futures back. A file that cannot be used (corrupt: moved aside and
// started afresh; unreadable, locked, on a full disk: skipped) never stops the app: the store then
// keeps and finds nothing, and says why once in the log.
class LocalStore : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int answersPerEndpoint = 20; // per user and endpoint, least recently used dropped first
        qint64 totalBytes = 50LL * 1024 * 1024; // bodies of all users together, the same rule
    };

    // Creates the file with mode 0600 if it is missing, then opens and migrates it on the store's
    // thread. Returns at once.
    explicit LocalStore(QString filePath, QObject* parent = nullptr);
    LocalStore(QString filePath, Limits limits, QObject* parent = nullptr);
    // Runs what is queued, then closes the connection and ends the thread.
    ~LocalStore() override;

    // <AppDataLocation>/store.sqlite
    static QString defaultPath();

    QString filePath() const;

    // The kept answer of `key`, or nothing (also when the store is not usable). Reading counts as
    // a use for the least-recently-used rule.
    QFuture<std::optional<StoredAnswer>> lastAnswer(const AnswerKey& key);
    // Keeps `answer` as the last of `key`, replacing the one before, in the order called.
    void keepAnswer(const AnswerKey& key, const StoredAnswer& answer);
    // Notes changes of the user's tracked tenders, then completes with every change the user has
    // not seen yet (none when the store is not usable).
    QFuture<QList<TenderChange>> noteTenderChanges(const QString& userId, const QList<TenderChange>& changes);
    // The user has seen the change of this entry.
    void tenderChangeSeen(const QString& userId, const QString& entryId);
    // Notes the due-date reminders the user has not been given yet and completes with just those
    // (none when the store is not usable: no reminder is then given twice, nor at all).
    QFuture<QList<DueNotice>> claimNotices(const QString& userId, const QList<DueNotice>& notices);
    // Deletes every row of this user.
    QFuture<void> forgetUser(const QString& userId);
    // Deletes the user's kept answers of one endpoint: a write that changes that list makes them
    // wrong. Called as the write is sent (it may take effect even when its answer never comes);
    // does nothing without a store or a user.
    static void forgetList(LocalStore* store, const std::optional<QString>& userId, const QString& endpoint);
    // Completes once everything queued before it has been done (tests, shutdown).
    QFuture<void> settled();
    // False once opening failed; the store then keeps and finds nothing.
    QFuture<bool> usable();

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};
