#pragma once

#include "components/RowModel.h"

#include <QFuture>
#include <QString>

#include <exception>
#include <functional>

// A list that arrives page by page. The owner (a state class) says how to fetch one page; views
// ask for the next page when they reach the end (canFetchMore/fetchMore). One page is in flight at
// a time; a failed page stops the paging until retry(), and reload() starts over, ignoring
// answers that were still on their way. Rows kept from an earlier visit may stand in for the
// first page until it comes (showKept); it then takes their place. The rows live in the typed
// PagedListModel<Row> below.
class PagedListModelBase : public RowModelBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool exhausted READ exhausted NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool keptRows READ keptRows NOTIFY stateChanged)
public:
    using RowModelBase::RowModelBase;

    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool exhausted() const { return m_exhausted; }
    QString errorText() const { return m_errorText; }
    int nextPage() const { return m_nextPage; }
    // The rows shown are kept ones, standing in for the first page.
    bool keptRows() const { return m_keptRows; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void retry();

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

Q_SIGNALS:
    void stateChanged();
    void pageLoaded(int page);
    void pageFailed(int page, const QString& message);

protected:
    // The typed side: whether it knows how to fetch, asking for one page, dropping every row.
    virtual bool hasFetch() const = 0;
    virtual void startFetch(int page, quint64 generation) = 0;
    virtual void clearRows() = 0;

    void setFirstPage(int page);
    bool current(quint64 generation) const { return generation == m_generation; }
    // Called once the page's rows were added.
    void pageDone(int page, bool last);
    void failPage(int page, quint64 generation, const QString& message);
    // Kept rows may stand in while the first page is still to come and nothing else is shown.
    bool awaitsFirstPage() const { return m_nextPage == m_firstPage && (m_loading || m_failed); }
    void setKeptRows(bool kept);

private:
    void fetchPage(int page);
    void setState(bool loading, bool failed, bool exhausted, const QString& errorText);

    int m_firstPage = 1;
    int m_nextPage = 1;
    bool m_loading = false;
    bool m_failed = false;
    bool m_exhausted = false;
    QString m_errorText;
    bool m_keptRows = false;
    quint64 m_generation = 0; // answers of an older generation are dropped
};

// Pages of one C++ row type; each role reads one field of a row when a delegate asks for it.
template <typename Row> class PagedListModel final : public PagedListModelBase {
public:
    using Role = typename RowModel<Row>::Role;
    struct Page {
        QList<Row> rows;
        bool last = false; // no page after this one
    };
    using Fetch = std::function<QFuture<Page>(int page)>;

    explicit PagedListModel(QList<Role> roles, QObject* parent = nullptr)
        : PagedListModelBase(parent)
        , m_roles(std::move(roles))
    {
    }

    // Sets how pages are fetched; nothing is fetched until reload() or fetchMore().
    void setFetch(Fetch fetch, int firstPage = 1)
    {
        m_fetch = std::move(fetch);
        setFirstPage(firstPage);
    }

    const QList<Row>& rows() const { return m_rows; }

    // Shows rows kept from an earlier visit until the first page comes, which then replaces them.
    // Only while the first page is on its way (or failed) and the list is empty; returns whether
    // they are shown.
    bool showKept(QList<Row> rows)
    {
        if (!m_rows.isEmpty() || rows.isEmpty() || !awaitsFirstPage())
            return false;
        beginInsertRows({}, 0, int(rows.size() - 1));
        m_rows = std::move(rows);
        endInsertRows();
        Q_EMIT countChanged();
        setKeptRows(true);
        return true;
    }
    const Row& at(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = role - FirstRole;
        if (!index.isValid() || index.row() >= m_rows.size() || r < 0 || r >= m_roles.size())
            return {};
        return m_roles.at(r).read(m_rows.at(index.row()));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_roles.size(); ++i)
            names.insert(FirstRole + i, m_roles.at(i).name);
        return names;
    }

protected:
    bool hasFetch() const override { return bool(m_fetch); }

    void clearRows() override
    {
        setKeptRows(false);
        if (m_rows.isEmpty())
            return;
        beginResetModel();
        m_rows.clear();
        endResetModel();
        Q_EMIT countChanged();
    }

    void startFetch(int page, quint64 generation) override
    {
        m_fetch(page)
            .then(this,
                [this, page, generation](const Page& result) {
                    if (!current(generation))
                        return;
                    if (keptRows()) { // the first page takes the kept rows' place, also when empty
                        beginResetModel();
                        m_rows = result.rows;
                        endResetModel();
                        Q_EMIT countChanged();
                        setKeptRows(false);
                    } else if (!result.rows.isEmpty()) {
                        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + result.rows.size() - 1));
                        m_rows += result.rows;
                        endInsertRows();
                        Q_EMIT countChanged();
                    }
                    pageDone(page, result.last);
                })
            .onFailed(this,
                [this, page, generation](
                    const std::exception& error) { failPage(page, generation, QString::fromUtf8(error.what())); })
            .onFailed(this, [this, page, generation] { failPage(page, generation, QStringLiteral("unknown error")); });
    }

private:
    static constexpr int FirstRole = Qt::UserRole + 1;
    QList<Role> m_roles;
    QList<Row> m_rows;
    Fetch m_fetch;
};
