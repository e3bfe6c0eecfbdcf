#include "CDisplayTableWidget.h"

#include "CDrawUtil.h"

namespace {

using namespace CDrawUtil;

constexpr uint32_t kAllSides = kSkipTop | kSkipBottom | kSkipLeft | kSkipRight;

/// A cell's place among the rows, or among the columns, and the rules for the lines on either side of it.
struct Axis {
    int index;
    int count;
    bool hasHeader;
    bool hasInnerLines;
    uint32_t sideBefore;
    uint32_t sideAfter;

    bool isHeader() const { return hasHeader && index == 0; }

    /// Without inner lines a line still parts the first cells from the rest: the first cell keeps the line
    /// after it, and behind a header the next cell keeps the line before it.
    uint32_t skippedSides(bool hasOuterLines) const {
        uint32_t skipped = 0;
        if (!hasOuterLines) {
            skipped |= index == 0 ? sideBefore : 0;
            skipped |= index == count - 1 ? sideAfter : 0;
        }
        if (!hasInnerLines) {
            skipped |= index > (hasHeader ? 1 : 0) ? sideBefore : 0;
            skipped |= index > 0 && index != count - 1 ? sideAfter : 0;
        }
        return skipped;
    }
};

} // namespace

bool CDisplayTableWidget::setDimensions(int rows, int columns, int cellSpacing, TableBorders borders) {
    m_spacing = cellSpacing;
    m_borders = borders;
    m_measuredWidth = 0;
    const bool made = rows > 0 && columns > 0 && m_rowHeights.allocate(static_cast<size_t>(rows)) &&
                      m_columnWidths.allocate(static_cast<size_t>(columns));
    if (!made) {
        m_rowHeights.clear();
        m_columnWidths.clear();
    }
    requestLayout();
    return made;
}

uint32_t CDisplayTableWidget::getCellBorders(int row, int column) const {
    // The rule below would still part the first row and column from the rest; a table without lines has
    // none at all.
    if (m_borders == TABLE_BORDER_NONE)
        return kAllSides;
    const auto style = [this](TableBorders bit) { return (m_borders & bit) != 0; };
    const Axis rows{row,      getRowCount(), style(TABLE_HEADER_ROW), style(TABLE_BORDER_ROWS),
                    kSkipTop, kSkipBottom};
    const Axis columns{column,    getColumnCount(), style(TABLE_HEADER_COLUMN), style(TABLE_BORDER_COLUMNS),
                       kSkipLeft, kSkipRight};
    const bool outer = style(TABLE_BORDER_OUTER);

    uint32_t skipped = rows.skippedSides(outer) | columns.skippedSides(outer);
    for (const Axis& axis : {rows, columns}) {
        if (axis.isHeader())
            skipped |= outer ? kAllSides & ~axis.sideAfter : kAllSides;
    }
    return skipped;
}

void CDisplayTableWidget::layout() {
    if (m_measuredWidth == 0 || m_measuredWidth != rect().width)
        measure();
    setPreferredSize(m_totalWidth, m_totalHeight);
}

void CDisplayTableWidget::measure() {
    m_measuredWidth = rect().width;
    m_totalWidth = m_totalHeight = m_rowHeights.empty() ? 0 : m_spacing;

    int remainingWidth = rect().width - m_spacing * (getColumnCount() + 1);
    for (int column = 0; int& width : m_columnWidths) {
        width = getColumnWidth(column++, remainingWidth);
        remainingWidth -= width;
        m_totalWidth += width + m_spacing;
    }
    for (int row = 0; int& height : m_rowHeights) {
        height = getRowHeight(row++);
        m_totalHeight += height + m_spacing;
    }
}

void CDisplayTableWidget::draw() {
    drawBackground();
    int y = rect().y - getScrollOffset() + m_spacing;
    for (int row = 0; const int height : m_rowHeights) {
        int x = rect().x + m_spacing;
        for (int column = 0; const int width : m_columnWidths) {
            drawFramedCell({x, y, width, height}, row, column++);
            x += width + m_spacing;
        }
        y += height + m_spacing;
        ++row;
    }
}

void CDisplayTableWidget::drawFramedCell(const CRect& content, int row, int column) {
    const CRect cell = insetRect(content, -m_spacing, -m_spacing);
    drawCellBackground(clipped(cell, rect()), cell.x, cell.y, row, column);
    CDrawUtil::drawFrame(rect(), cell, getColours().secondary, m_spacing, getCellBorders(row, column));
    drawCell(clipped(content, rect()), content.x, content.y, row, column);
}
