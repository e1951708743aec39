#include "news/NewsStates.h"

#include "news/fetch_failure.h"
#include "news/post_rows.h"
#include "news/safe_html.h"

void HaberDuyuruState::setCurrentIndex(int index)
{
    if (index == m_currentIndex || index < 0 || index > 1)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}

FeaturedCategoryListState::FeaturedCategoryListState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(WpApi(services.blog).boundTo(this))
    , m_messageBar(services.messageBar)
    , m_posts(NewsRows::postRoles())
{
    fetch();
}

void FeaturedCategoryListState::retry()
{
    if (m_failed)
        fetch();
}

void FeaturedCategoryListState::fetch()
{
    m_isLoading = true;
    m_failed = false;
    Q_EMIT changed();
    m_wp.fetchPosts(featuredCategory, 1).then(this, [this](const WpPage<PostEntity>& page) {
        m_isLoading = false;
        if (page.answered) {
            QList<PostRow> rows;
            for (const PostEntity& p : page.records)
                rows.append(p.row());
            m_posts.append(std::move(rows));
        } else {
            m_failed = m_posts.count() == 0;
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}

CategoriesTabState::CategoriesTabState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(WpApi(services.blog).boundTo(this))
    , m_messageBar(services.messageBar)
    , m_categories(NewsRows::categoryRoles())
{
    fetch();
}

void CategoriesTabState::retry()
{
    if (m_failed)
        fetch();
}

void CategoriesTabState::fetch()
{
    m_isLoading = true;
    m_failed = false;
    Q_EMIT changed();
    m_wp.fetchCategories().then(this, [this](const WpPage<PostCategory>& page) {
        m_isLoading = false;
        if (page.answered) {
            m_categories.append(page.records);
        } else {
            m_failed = m_categories.count() == 0;
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}

QString PostDetailsState::safeContent(const QString& html, int maxImageWidth)
{
    return SafeHtml::restrictSources(html, maxImageWidth);
}
