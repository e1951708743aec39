#include "news/PostsListState.h"

#include "news/fetch_failure.h"
#include "news/post_rows.h"

PostsListState::PostsListState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(WpApi(services.blog).boundTo(this))
    , m_messageBar(services.messageBar)
    , m_posts(NewsRows::postRoles())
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
            QList<PostRow> rows;
            rows.reserve(page.records.size());
            for (const PostEntity& p : page.records)
                rows.append(p.row());
            m_posts.append(std::move(rows));
        } else {
            --m_page; // never had: the next arrival at the bottom, or "Yeniden Dene", asks for it again
            m_failed = m_posts.count() == 0;
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}
