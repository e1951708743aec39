#include "news/PostsListState.h"

#include "news/fetch_failure.h"

QVariant PostRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::UserRole)
        return {};
    return m_rows.at(index.row());
}

void PostRows::append(const QVariantList& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

PostsListState::PostsListState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(WpApi(services.blog).boundTo(this))
    , m_messageBar(services.messageBar)
{
}

PostsListState::PostsListState(const Services& services, qint64 category, QObject* parent)
    : PostsListState(services, parent)
{
    m_category = category;
    getData();
}

void PostsListState::setCategory(int category)
{
    if (category == m_category)
        return;
    m_category = category;
    Q_EMIT categoryChanged();
}

void PostsListState::getData()
{
    if (m_isLoading)
        return;
    ++m_page;
    m_isLoading = true;
    m_failed = false;
    Q_EMIT changed();
    m_wp.fetchPosts(m_category, m_page).then(this, [this](const WpPage<PostEntity>& page) {
        m_isLoading = false;
        if (page.answered) {
            QVariantList rows;
            for (const PostEntity& p : page.records)
                rows.append(p.toVariant());
            m_posts.append(rows);
        } else {
            --m_page; // never had: the next arrival at the bottom, or "Yeniden Dene", asks for it again
            m_failed = m_posts.rowCount() == 0;
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}
