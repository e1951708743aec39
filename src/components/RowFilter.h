#pragma once

#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QStringList>

// The rows of a list that contain a text in one of the named roles (Ctrl+F over the rows already
// shown). Matching ignores case and the dots and marks of Turkish letters, so "istanbul", "ISTANBUL"
// and "İstanbul" find each other, and a plate is found however its spaces were typed.
// Delegates keep acting on the source model's rows through sourceRow().
class RowFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ sourceModel WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QStringList roles READ roles WRITE setRoles NOTIFY rolesChanged)
    Q_PROPERTY(bool active READ active NOTIFY textChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowFilter(QObject* parent = nullptr);

    void setRows(QAbstractItemModel* rows);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QStringList roles() const { return m_roles; }
    void setRoles(const QStringList& roles);
    bool active() const { return !m_folded.isEmpty(); }
    int count() const { return rowCount(); }

    // The row of the source model shown at a row of this one (-1 for none).
    Q_INVOKABLE int sourceRow(int row) const;

    // The form both sides are compared in.
    static QString folded(const QString& text);

Q_SIGNALS:
    void rowsChanged();
    void textChanged();
    void rolesChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void findRoleNumbers();

    QString m_text;
    QString m_folded;
    QStringList m_roles;
    QList<int> m_roleNumbers;
};
