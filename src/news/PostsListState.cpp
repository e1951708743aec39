#include "news/PostsListState.h"

#include "news/WpApi.h"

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
    , m_services(services.ownedBy(this))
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
    Q_EMIT changed();
    m_services.wpApi->getPostsList(m_category, m_page).then(this, [this](const QList<PostEntity>& posts) {
        QVariantList rows;
        for (const PostEntity& p : posts)
            rows.append(p.toVariant());
        m_isLoading = false;
        m_posts.append(rows);
        Q_EMIT changed();
    });
}
