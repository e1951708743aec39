#pragma once

#include <QQuickItem>

// Lays its visible children out in lines: a child that does not fit on the current line starts
// the next one, and each line spreads its spare width evenly around its children. Children are
// centred in lines of rowHeight; the panel's implicit height follows the number of lines.
// Written in C++ so that it follows its children through ordinary connections, which end with
// the panel when a screen is torn down.
class WrapPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    Q_PROPERTY(int lines READ lines NOTIFY linesChanged)
public:
    explicit WrapPanel(QQuickItem* parent = nullptr);

    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    int lines() const { return m_lines; }

Q_SIGNALS:
    void paddingChanged();
    void rowHeightChanged();
    void linesChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    qreal m_padding = 8;
    qreal m_rowHeight = 48;
    int m_lines = 1;
};
