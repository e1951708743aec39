#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>

// A list that arrives page by page. The owner (a state class) says how to fetch one page; views
// ask for the next page when they reach the end (canFetchMore/fetchMore). One page is in flight at
// a time; a failed page stops the paging until retry(), and reload() starts over, ignoring
// answers that were still on their way.
class PagedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a screen's state class")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool exhausted READ exhausted NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    struct Page {
        QVariantList rows;
        bool last = false; // no page after this one
    };
    using Fetch = std::function<QFuture<Page>(int page)>;

    enum Role { RowRole = Qt::UserRole + 1 };

    explicit PagedListModel(QObject* parent = nullptr);

    // Sets how pages are fetched; nothing is fetched until reload() or fetchMore().
    void setFetch(Fetch fetch, int firstPage = 1);

    int count() const { return int(m_rows.size()); }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool exhausted() const { return m_exhausted; }
    QString errorText() const { return m_errorText; }
    const QVariantList& rows() const { return m_rows; }
    int nextPage() const { return m_nextPage; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void retry();
    Q_INVOKABLE QVariant at(int row) const { return m_rows.value(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

Q_SIGNALS:
    void countChanged();
    void stateChanged();
    void pageLoaded(int page);
    void pageFailed(int page, const QString& message);

private:
    void fetchPage(int page);
    void failPage(int page, quint64 generation, const QString& message);
    void setState(bool loading, bool failed, bool exhausted, const QString& errorText);

    Fetch m_fetch;
    int m_firstPage = 1;
    int m_nextPage = 1;
    QVariantList m_rows;
    bool m_loading = false;
    bool m_failed = false;
    bool m_exhausted = false;
    QString m_errorText;
    quint64 m_generation = 0; // answers of an older generation are dropped
};
