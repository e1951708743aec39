#pragma once

#include "components/KeptNotice.h"
#include "news/WpApi.h"

#include <QObject>

#include <functional>
#include <optional>

class MessageBar;
class RowModelBase;
struct Services;

// The store's copy of a list's first page, on its way.
template <typename Record> using KeptFuture = QFuture<std::optional<Kept<QList<Record>>>>;

// The loads of one news list, and what the local store kept of its first page. The blog and,
// while the list shows nothing, the store are asked at once: kept rows stand in with their time
// until the blog answers, and stay under the offline banner when it cannot be reached; the blog's
// answer replaces them and clears the notice. A blog out of reach says so in the message bar and,
// with nothing on the list, sets `failed` (the red card). A newer load drops the answers of the
// one before.
class KeptFirstPage : public QObject {
    Q_OBJECT
public:
    KeptFirstPage(const RowModelBase* rows, MessageBar* bar, QObject* parent);

    // The blog for a news state: bound to `owner`, keeping first pages in the services' store for
    // the signed-in user (without a store nothing is kept or read).
    static WpApi blogFor(const Services& services, QObject* owner);

    KeptNotice* notice() const { return m_notice; }
    bool isLoading() const { return m_loading; }
    bool failed() const { return m_failed; }
    // Rows stand on the list: the blog's, or kept ones (while it is asked, or offline).
    bool showing() const { return !m_failed && (!m_loading || m_notice->shown()); }

    // `show` puts records on the list (kept or fresh); `answered` follows the blog's answer (true)
    // or its failure (false), once the flags are set. `kept` is the store's copy to stand in.
    template <typename Record>
    void load(QFuture<WpPage<Record>> fresh, std::optional<KeptFuture<Record>> kept,
        std::function<void(const QList<Record>&)> show, std::function<void(bool)> answered = {})
    {
        const int number = begin();
        if (kept) {
            kept->then(this, [this, number, show](const std::optional<Kept<QList<Record>>>& k) {
                if (k && takeKept(number, k->receivedAt)) {
                    show(k->records);
                    Q_EMIT changed();
                }
            });
        }
        fresh.then(this, [this, number, show, answered](const WpPage<Record>& page) {
            if (!takeFresh(number, page.answered))
                return;
            if (page.answered)
                show(page.records);
            if (answered)
                answered(page.answered);
            Q_EMIT changed();
        });
    }

Q_SIGNALS:
    void changed();

private:
    // A load starts; returns its number.
    int begin();
    // Whether kept rows that came for load `number` go on the list (it has not had the blog's
    // answer); notes them.
    bool takeKept(int number, const QDateTime& receivedAt);
    // Whether the blog's answer (or its failure) to load `number` still counts; notes it.
    bool takeFresh(int number, bool answered);

    const RowModelBase* m_rows;
    MessageBar* m_messageBar;
    KeptNotice* m_notice;
    int m_number = 0;
    bool m_loading = false;
    bool m_failed = false;
};
