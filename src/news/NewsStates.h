#pragma once

#include "app/Services.h"
#include "components/RowModel.h"
#include "news/WpApi.h"
#include "news/kept_first_page.h"

#include <QObject>
#include <QQmlEngine>

// The state of the news pieces that load something. Each asks WpApi once when created (the
// views create them); answers that arrive after the piece is gone are dropped. What the blog
// last answered stands in meanwhile, with its time (`kept`, see KeptFirstPage). A blog that could
// not be reached ends the waiting, says so once in a message bar and, with nothing to show, sets
// `failed` (a red card with "Yeniden Dene" that calls retry()); kept rows stay instead, offline.

// The two tabs of the news home; both stay alive while switching.
class HaberDuyuruState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    explicit HaberDuyuruState(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
Q_SIGNALS:
    void currentIndexChanged();

private:
    int m_currentIndex = 0;
};

// The "Öne Çıkanlar" strip: the first page of category 94, nothing more.
class FeaturedCategoryListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModelBase* posts READ posts CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
public:
    static constexpr qint64 featuredCategory = 94;

    explicit FeaturedCategoryListState(QObject* parent = nullptr)
        : FeaturedCategoryListState(Services::ofApp(), parent)
    {
    }
    FeaturedCategoryListState(const Services& services, QObject* parent);

    RowModelBase* posts() { return &m_posts; }
    bool isLoading() const { return m_load->isLoading(); }
    bool failed() const { return m_load->failed(); }
    // The blog answered (or had answered, when kept) with no featured post.
    bool empty() const { return m_load->showing() && m_posts.count() == 0; }
    KeptNotice* kept() const { return m_load->notice(); }

    // After a failure, or offline on kept rows: asks again.
    Q_INVOKABLE void retry();
Q_SIGNALS:
    void changed();

private:
    void fetch();

    WpApi m_wp;
    RowModel<PostRow> m_posts;
    KeptFirstPage* m_load;
};

// At most 15 categories, most posts first.
class CategoriesTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModelBase* categories READ categories CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(KeptNotice* kept READ kept CONSTANT)
public:
    explicit CategoriesTabState(QObject* parent = nullptr)
        : CategoriesTabState(Services::ofApp(), parent)
    {
    }
    CategoriesTabState(const Services& services, QObject* parent);

    RowModelBase* categories() { return &m_categories; }
    bool isLoading() const { return m_load->isLoading(); }
    bool failed() const { return m_load->failed(); }
    KeptNotice* kept() const { return m_load->notice(); }

    // After a failure, or offline on kept rows: asks again.
    Q_INVOKABLE void retry();
Q_SIGNALS:
    void changed();

private:
    void fetch();

    WpApi m_wp;
    RowModel<PostCategory> m_categories;
    KeptFirstPage* m_load;
};

// A post's full view: its content restricted to remote sources before it is rendered.
class PostDetailsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PostDetailsState(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    Q_INVOKABLE static QString safeContent(const QString& html, int maxImageWidth);
};
