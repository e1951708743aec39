/*
 * Filters a source list model down to rows whose chosen roles contain a search text, with both
 * sides folded the same way. Setting the rows or the roles turns role names into the source's role
 * numbers again; setting the text folds it once. Each of these re-runs the filter and announces
 * the count.
 */
#include "components/RowFilter.h"

RowFilter::RowFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy's own insert, remove, reset and layout signals all feed countChanged, so count
    // follows both source changes and re-filtering.
    for (auto changes : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, changes, this, &RowFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RowFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RowFilter::countChanged);
}

void RowFilter::setRows(QAbstractItemModel* rows)
{
    if (rows == sourceModel())
        return;
    setSourceModel(rows);
    findRoleNumbers();
    Q_EMIT rowsChanged();
}

void RowFilter::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_folded = folded(text);
    invalidateRowsFilter();
    Q_EMIT textChanged();
    Q_EMIT countChanged();
}

void RowFilter::setRoles(const QStringList& roles)
{
    if (roles == m_roles)
        return;
    m_roles = roles;
    findRoleNumbers();
    Q_EMIT rolesChanged();
}

void RowFilter::findRoleNumbers()
{
    m_roleNumbers.clear();
    if (sourceModel()) {
        const auto names = sourceModel()->roleNames();
        // Names missing from the source's roleNames are skipped, so they match nothing; with no
        // roles found, any non-empty text hides every row.
        for (const QString& role : std::as_const(m_roles))
            if (const int number = names.key(role.toUtf8(), -1); number >= 0)
                m_roleNumbers.append(number);
    }
    invalidateRowsFilter();
    Q_EMIT countChanged();
}

int RowFilter::sourceRow(int row) const
{
    return mapToSource(index(row, 0)).row();
}

QString RowFilter::folded(const QString& text)
{
    // Decomposed, the marks of ç, ğ, ö, ş, ü and the dot of İ are characters of their own, left
    // out here; ı has no decomposition and becomes i by hand. Spaces are left out too.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.isSpace())
            continue;
        // ı is already lower case, so toLower would keep it and it is mapped by hand; e.g.
        // "İstanbul" decomposes to I, a dot mark and "stanbul", the mark is dropped, and the
        // result is "istanbul".
        out.append(c == u'ı' ? u'i' : c.toLower());
    }
    return out;
}

bool RowFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Text made only of spaces or marks folds to empty and shows every row.
    if (m_folded.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    for (const int role : m_roleNumbers)
        if (folded(row.data(role).toString()).contains(m_folded))
            return true;
    return false;
}
