#pragma once

#include "app/Services.h"
#include "components/RowModel.h"
#include "news/WpApi.h"
#include "news/kept_first_page.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

// A paged list of the posts of one category (0: all). getData asks for the next page unless one
// is on its way; the page number grows with every request, also when a page comes back empty:
// there is no end of the list, the next arrival at the bottom asks again. A page the blog could
// not be asked for at all is asked for again next time; the rows shown stay, a message bar says
// so and, with no rows, `failed` is set (a red card with "Yeniden Dene", which calls getData).
// Rows only grow, so that a view keeps its position while pages arrive; the one exception is the
// first page kept from an earlier visit (see KeptFirstPage), which the blog's first page replaces.
// Until it has, the list has no page of the blog's (`page` 0) and getData asks for the first page
// again rather than adding later pages to kept rows.
class PostsListState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(RowModelBase* posts READ posts CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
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
    RowModelBase* posts() { return &m_posts; }
    int page() const { return m_page; }
    bool isLoading() const { return m_load->isLoading(); }
    bool failed() const { return m_load->failed(); }
    // The category has no posts: the blog answered so, or said so when its answer was kept.
    bool empty() const
    {
        return m_posts.count() == 0 && m_load->showing() && (m_page > 0 || m_load->notice()->shown());
    }
    KeptNotice* kept() const { return m_load->notice(); }

    Q_INVOKABLE void getData();

    void classBegin() override { }
    void componentComplete() override { getData(); }

Q_SIGNALS:
    void categoryChanged();
    void changed();

private:
    WpApi m_wp;
    qint64 m_category = 0;
    RowModel<PostRow> m_posts;
    KeptFirstPage* m_load;
    int m_page = 0;
};
