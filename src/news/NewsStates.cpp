#include "news/NewsStates.h"

#include "news/WpApi.h"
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
{
    services.ownedBy(this).wpApi->getPostsList(featuredCategory, 1).then(this, [this](const QList<PostEntity>& posts) {
        for (const PostEntity& p : posts)
            m_posts.append(p.toVariant());
        m_isLoading = false;
        Q_EMIT changed();
    });
}

CategoriesTabState::CategoriesTabState(const Services& services, QObject* parent)
    : QObject(parent)
{
    services.ownedBy(this).wpApi->getCategoriesList().then(this, [this](const QList<PostCategory>& categories) {
        for (const PostCategory& c : categories)
            m_categories.append(c.toVariant());
        m_isLoading = false;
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
