/*
 * Lays out its visible children in centred rows, like wrapped text: items are placed left to right
 * until the next would not fit with minimum gaps, and then a new row starts. Layout runs only in
 * updatePolish; setters and child, size and visibility changes just call polish(), so several
 * changes in one frame lead to a single layout. The implicit height and the lines count follow the
 * number of rows.
 */
#include "fuel/WrapPanel.h"

#include <algorithm>

WrapPanel::WrapPanel(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The height of one row until the first layout.
    setImplicitHeight(m_rowHeight + 2 * m_padding);
}

void WrapPanel::setPadding(qreal padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    Q_EMIT paddingChanged();
    polish();
}

void WrapPanel::setRowHeight(qreal height)
{
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    Q_EMIT rowHeightChanged();
    polish();
}

void WrapPanel::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        // A caption that changes ("Veri Bekleniyor...") changes its button's width.
        QQuickItem* child = value.item;
        // Any change in a child's size or visibility can move the line breaks.
        connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops every connection from the removed child to this panel.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void WrapPanel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // Only a width change can alter where the rows break.
    if (newGeometry.width() != oldGeometry.width())
        polish();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void WrapPanel::updatePolish()
{
    QList<QQuickItem*> line;
    qreal used = 0;
    qreal y = m_padding;
    int lines = 0;
    const auto flush = [&] {
        if (line.isEmpty())
            return;
        // Spare width is split into line.size()+1 equal gaps, before, between and after the items:
        // width 300 with items 100 and 80 gives gaps of 40 and x positions 40 and 180. Negative
        // spare width gives a gap of 0.
        const qreal gap = std::max<qreal>(0, (width() - used) / qreal(line.size() + 1));
        qreal x = gap;
        for (QQuickItem* item : std::as_const(line)) {
            // Each item is centred vertically in its row.
            item->setPosition({ x, y + (m_rowHeight - item->height()) / 2 });
            x += item->width() + gap;
        }
        y += m_rowHeight + m_padding;
        ++lines;
        line.clear();
        used = 0;
    };
    for (QQuickItem* item : childItems()) {
        if (!item->isVisible())
            continue;
        // Keeps at least a small gap between neighbours before starting a new line.
        if (!line.isEmpty() && used + item->width() + qreal(line.size() + 2) * 4 > width())
            flush();
        line.append(item);
        used += item->width();
    }
    flush();
    // At least one line, so an empty panel keeps the height of one row.
    lines = std::max(1, lines);
    setImplicitHeight(lines * m_rowHeight + (lines + 1) * m_padding);
    if (lines != m_lines) {
        m_lines = lines;
        Q_EMIT linesChanged();
    }
}
