#include "news/NewsStates.h"

#include "news/fetch_failure.h"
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
            for (const PostEntity& p : page.records)
                m_posts.append(p.toVariant());
        } else {
            m_failed = m_posts.isEmpty();
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}

CategoriesTabState::CategoriesTabState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(WpApi(services.blog).boundTo(this))
    , m_messageBar(services.messageBar)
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
            for (const PostCategory& c : page.records)
                m_categories.append(c.toVariant());
        } else {
            m_failed = m_categories.isEmpty();
            NewsFailure::tell(m_messageBar);
        }
        Q_EMIT changed();
    });
}

QString CategoriesTabState::initial(const QString& name)
{
    if (name.isEmpty())
        return {};
    return name.left(name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1);
}

QString PostDetailsState::safeContent(const QString& html, int maxImageWidth)
{
    return SafeHtml::restrictSources(html, maxImageWidth);
}
