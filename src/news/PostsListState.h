#pragma once

#include "app/Services.h"
#include "news/WpApi.h"

#include <QAbstractListModel>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

// Rows that only grow, so that a view keeps its position while pages arrive. Role "post".
class PostRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PostsListState")
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return { { Qt::UserRole, "post" } }; }

    void append(const QVariantList& rows);
    const QVariantList& rows() const { return m_rows; }

private:
    QVariantList m_rows;
};

// A paged list of the posts of one category (0: all). getData asks for the next page unless one
// is on its way; the page number grows with every request, also when a page comes back empty:
// there is no end of the list, the next arrival at the bottom asks again. A page the blog could
// not be asked for at all is asked for again next time; the rows shown stay, a message bar says
// so and, with no rows, `failed` is set (a red card with "Yeniden Dene", which calls getData).
class PostsListState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(PostRows* posts READ posts CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
public:
    // Made by a view: the first page is asked for once the category is set.
    explicit PostsListState(QObject* parent = nullptr)
        : PostsListState(Services::ofApp(), parent)
    {
    }
    PostsListState(const Services& services, QObject* parent);
    // Made in code: asks for the first page at once.
    PostsListState(const Services& services, qint64 category, QObject* parent);

    int category() const { return int(m_category); }
    void setCategory(int category);
    PostRows* posts() { return &m_posts; }
    int page() const { return m_page; }
    bool isLoading() const { return m_isLoading; }
    bool failed() const { return m_failed; }
    // The blog answered and the category has no posts.
    bool empty() const { return !m_isLoading && !m_failed && m_page > 0 && m_posts.rowCount() == 0; }

    Q_INVOKABLE void getData();

    void classBegin() override { }
    void componentComplete() override { getData(); }

Q_SIGNALS:
    void categoryChanged();
    void changed();

private:
    WpApi m_wp;
    MessageBar* m_messageBar;
    qint64 m_category = 0;
    PostRows m_posts;
    int m_page = 0;
    bool m_isLoading = false;
    bool m_failed = false;
};
