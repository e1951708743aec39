/*
 * Implements the news home's tab index and the two lists that load when created. Each list pairs a
 * WpApi from KeptFirstPage::blogFor with a row model and a KeptFirstPage, which handles loading,
 * failure and kept rows. Each constructor connects the loader's changed signal to its own before
 * the first fetch.
 */
#include "news/NewsStates.h"

#include "news/post_rows.h"
#include "news/safe_html.h"

void HaberDuyuruState::setCurrentIndex(int index)
{
    // Only 0 and 1 name tabs. A repeat or an out-of-range index changes nothing and emits nothing.
    if (index == m_currentIndex || index < 0 || index > 1)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}

FeaturedCategoryListState::FeaturedCategoryListState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(KeptFirstPage::blogFor(services, this))
    , m_posts(NewsRows::postRoles())
    , m_load(new KeptFirstPage(&m_posts, services.messageBar, this))
{
    connect(m_load, &KeptFirstPage::changed, this, &FeaturedCategoryListState::changed);
    fetch();
}

void FeaturedCategoryListState::retry()
{
    // Asks again only after a failure or while the kept notice says offline.
    if (m_load->failed() || m_load->notice()->offline())
        fetch();
}

void FeaturedCategoryListState::fetch()
{
    std::optional<KeptFuture<PostEntity>> kept;
    // Kept rows are asked for only while the model is empty, so a retry over rows already shown is
    // answered by the blog alone.
    if (m_posts.count() == 0)
        kept = m_wp.keptPosts(featuredCategory);
    m_load->load<PostEntity>(m_wp.fetchPosts(featuredCategory, 1), kept,
        [this](const QList<PostEntity>& posts) { m_posts.reset(NewsRows::postRows(posts)); });
}

CategoriesTabState::CategoriesTabState(const Services& services, QObject* parent)
    : QObject(parent)
    , m_wp(KeptFirstPage::blogFor(services, this))
    , m_categories(NewsRows::categoryRoles())
    , m_load(new KeptFirstPage(&m_categories, services.messageBar, this))
{
    connect(m_load, &KeptFirstPage::changed, this, &CategoriesTabState::changed);
    fetch();
}

void CategoriesTabState::retry()
{
    if (m_load->failed() || m_load->notice()->offline())
        fetch();
}

void CategoriesTabState::fetch()
{
    std::optional<KeptFuture<PostCategory>> kept;
    if (m_categories.count() == 0)
        kept = m_wp.keptCategories();
    m_load->load<PostCategory>(m_wp.fetchCategories(), kept,
        [this](const QList<PostCategory>& categories) { m_categories.reset(categories); });
}

QString PostDetailsState::safeContent(const QString& html, int maxImageWidth)
{
    return SafeHtml::restrictSources(html, maxImageWidth);
}
