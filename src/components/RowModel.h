#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <utility>

// The part of a typed row model that QML sees: the rows' count. Delegates take the rows' fields
// as required properties through the roles, so scrolling makes no JavaScript object per row.
class RowModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

    // One row's roles by name (tests, and the few places a view needs a row outside a delegate).
    Q_INVOKABLE QVariantMap get(int row) const;

Q_SIGNALS:
    void countChanged();
};

// Rows of one C++ type. Each role reads one field of a row when a delegate asks for it.
template <typename Row> class RowModel final : public RowModelBase {
public:
    struct Role {
        QByteArray name;
        std::function<QVariant(const Row&)> read;
    };

    explicit RowModel(QList<Role> roles, QObject* parent = nullptr)
        : RowModelBase(parent)
        , m_roles(std::move(roles))
    {
    }

    const QList<Row>& rows() const { return m_rows; }
    const Row& at(int row) const { return m_rows.at(row); }

    // The whole list changes at once (a new answer).
    void reset(QList<Row> rows)
    {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
    }
    void clear() { reset({}); }

    // Rows added at the end (the next page), the rows already shown stay as they are.
    void append(QList<Row> rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
        m_rows.append(std::move(rows));
        endInsertRows();
        Q_EMIT countChanged();
    }

    // One row changed in place.
    void replace(int row, Row value)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        m_rows[row] = std::move(value);
        Q_EMIT dataChanged(index(row), index(row));
    }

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

private:
    static constexpr int FirstRole = Qt::UserRole + 1;
    QList<Role> m_roles;
    QList<Row> m_rows;
};
