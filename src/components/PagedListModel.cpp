/*
 * Drives page-by-page loading for a list model. reload, retry and Qt's fetchMore hooks all lead
 * into fetchPage, which marks the model as loading and calls startFetch; results come back through
 * pageDone or failPage. A generation counter, bumped on each reload, is passed with every fetch so
 * that failPage can drop stale failures.
 */
#include "components/PagedListModel.h"

void PagedListModelBase::setFirstPage(int page)
{
    m_firstPage = page;
    m_nextPage = page;
}

void PagedListModelBase::reload()
{
    ++m_generation;
    clearRows();
    m_nextPage = m_firstPage;
    setState(false, false, false, {});
    fetchPage(m_nextPage);
}

void PagedListModelBase::retry()
{
    // Retry asks again for the page that failed, since m_nextPage advances only in pageDone.
    if (m_failed && !m_loading)
        fetchPage(m_nextPage);
}

bool PagedListModelBase::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && hasFetch() && !m_loading && !m_failed && !m_exhausted;
}

void PagedListModelBase::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        fetchPage(m_nextPage);
}

void PagedListModelBase::fetchPage(int page)
{
    if (!hasFetch() || m_loading)
        return;
    // The exhausted flag is kept as it was while loading, and any error text is cleared.
    setState(true, false, m_exhausted, {});
    startFetch(page, m_generation);
}

void PagedListModelBase::pageDone(int page, bool last)
{
    m_nextPage = page + 1;
    setState(false, false, last, {});
    Q_EMIT pageLoaded(page);
}

void PagedListModelBase::failPage(int page, quint64 generation, const QString& message)
{
    // A failure whose generation current() does not accept is ignored, so a request from before a
    // reload cannot mark the reloaded list as failed.
    if (!current(generation))
        return;
    setState(false, true, m_exhausted, message);
    Q_EMIT pageFailed(page, message);
}

void PagedListModelBase::setState(bool loading, bool failed, bool exhausted, const QString& errorText)
{
    // stateChanged is emitted only when something actually changes.
    if (loading == m_loading && failed == m_failed && exhausted == m_exhausted && errorText == m_errorText)
        return;
    m_loading = loading;
    m_failed = failed;
    m_exhausted = exhausted;
    m_errorText = errorText;
    Q_EMIT stateChanged();
}

void PagedListModelBase::setKeptRows(bool kept)
{
    if (kept == m_keptRows)
        return;
    m_keptRows = kept;
    Q_EMIT stateChanged();
}
