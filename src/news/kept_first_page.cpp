/*
 * Keeps the state behind KeptFirstPage::load: begin numbers each load, and takeKept and takeFresh
 * let an answer through only while its number is still the latest, updating the loading and failed
 * flags and the notice as they do.
 */
#include "news/kept_first_page.h"

#include "app/Services.h"
#include "components/RowModel.h"
#include "news/fetch_failure.h"
#include "session/Utils.h"

KeptFirstPage::KeptFirstPage(const RowModelBase* rows, MessageBar* bar, QObject* parent)
    : QObject(parent)
    , m_rows(rows)
    , m_messageBar(bar)
    , m_notice(new KeptNotice(this))
{
}

WpApi KeptFirstPage::blogFor(const Services& services, QObject* owner)
{
    // The store's key comes from this lambda: the signed-in user's id, or an empty string when
    // none is set.
    return WpApi(services.blog).boundTo(owner).keepingFirstPagesIn(services.store, [] {
        return Utils::_parent.userId.value_or(QString());
    });
}

int KeptFirstPage::begin()
{
    m_loading = true;
    m_failed = false;
    m_notice->retrying();
    Q_EMIT changed();
    // Pre-increment: the first load is 1, and every older number stops matching.
    return ++m_number;
}

bool KeptFirstPage::takeKept(int number, const QDateTime& receivedAt)
{
    // Too late once the blog answered; after its failure they still stand in, offline at once.
    if (number != m_number || !(m_loading || m_failed))
        return false;
    m_notice->showKept(receivedAt);
    if (m_failed) {
        m_failed = false;
        m_notice->fetchFailed();
    }
    return true;
}

bool KeptFirstPage::takeFresh(int number, bool answered)
{
    if (number != m_number)
        return false;
    m_loading = false;
    if (answered) {
        m_notice->clear();
    } else {
        m_failed = !m_notice->fetchFailed() && m_rows->count() == 0;
        NewsFailure::tell(m_messageBar);
    }
    return true;
}
