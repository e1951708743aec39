/*
 * Implements the paged posts list. getData raises the page before each request and lowers it again
 * when the blog gave no answer.
 */
#include "news/PostsListState.h"

#include "news/post_rows.h"

PostsListState::PostsListState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(KeptFirstPage::blogFor(services, this))
    , m_posts(NewsRows::postRoles())
    , m_load(new KeptFirstPage(&m_posts, services.messageBar, this))
{
    connect(m_load, &KeptFirstPage::changed, this, &PostsListState::changed);
}

PostsListState::PostsListState(const Services& services, qint64 category, QObject* parent)
    : PostsListState(services, parent)
{
    // Set without categoryChanged, because getData below needs it at once.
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
    // One request at a time, so a second arrival at the bottom cannot ask for a further page while
    // one is still on its way.
    if (m_load->isLoading())
        return;
    // From page 0 this asks for page 1 and marks it first. After pages 1 and 2, it asks for 3 and
    // appends.
    const bool first = ++m_page == 1;
    std::optional<KeptFuture<PostEntity>> kept;
    if (first && m_posts.count() == 0)
        kept = m_wp.keptPosts(m_category);
    m_load->load<PostEntity>(
        m_wp.fetchPosts(m_category, m_page), kept,
        [this, first](const QList<PostEntity>& posts) {
            if (first) // in place of kept rows, if there are any
                m_posts.reset(NewsRows::postRows(posts));
            else
                m_posts.append(NewsRows::postRows(posts));
        },
        [this](bool answered) {
            if (!answered)
                --m_page; // never had: the next arrival at the bottom, or "Yeniden Dene", asks for it again
        });
}
