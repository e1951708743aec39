#include "components/PagedListModel.h"

PagedListModel::PagedListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PagedListModel::setFetch(Fetch fetch, int firstPage)
{
    m_fetch = std::move(fetch);
    m_firstPage = firstPage;
    m_nextPage = firstPage;
}

void PagedListModel::reload()
{
    ++m_generation;
    if (!m_rows.isEmpty()) {
        beginResetModel();
        m_rows.clear();
        endResetModel();
        Q_EMIT countChanged();
    }
    m_nextPage = m_firstPage;
    setState(false, false, false, {});
    fetchPage(m_nextPage);
}

void PagedListModel::retry()
{
    if (m_failed && !m_loading)
        fetchPage(m_nextPage);
}

int PagedListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant PagedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != RowRole && role != Qt::DisplayRole))
        return {};
    return m_rows.at(index.row());
}

QHash<int, QByteArray> PagedListModel::roleNames() const
{
    return { { RowRole, "row" }, { Qt::DisplayRole, "modelData" } };
}

bool PagedListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_fetch && !m_loading && !m_failed && !m_exhausted;
}

void PagedListModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        fetchPage(m_nextPage);
}

void PagedListModel::fetchPage(int page)
{
    if (!m_fetch || m_loading)
        return;
    setState(true, false, m_exhausted, {});
    const quint64 generation = m_generation;
    m_fetch(page)
        .then(this,
            [this, page, generation](const Page& result) {
                if (generation != m_generation)
                    return;
                if (!result.rows.isEmpty()) {
                    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + result.rows.size() - 1));
                    m_rows += result.rows;
                    endInsertRows();
                    Q_EMIT countChanged();
                }
                m_nextPage = page + 1;
                setState(false, false, result.last, {});
                Q_EMIT pageLoaded(page);
            })
        .onFailed(this,
            [this, page, generation](
                const std::exception& error) { failPage(page, generation, QString::fromUtf8(error.what())); })
        .onFailed(this, [this, page, generation] { failPage(page, generation, QStringLiteral("unknown error")); });
}

void PagedListModel::failPage(int page, quint64 generation, const QString& message)
{
    if (generation != m_generation)
        return;
    setState(false, true, m_exhausted, message);
    Q_EMIT pageFailed(page, message);
}

void PagedListModel::setState(bool loading, bool failed, bool exhausted, const QString& errorText)
{
    if (loading == m_loading && failed == m_failed && exhausted == m_exhausted && errorText == m_errorText)
        return;
    m_loading = loading;
    m_failed = failed;
    m_exhausted = exhausted;
    m_errorText = errorText;
    Q_EMIT stateChanged();
}
