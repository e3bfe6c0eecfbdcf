/*
 * Supplies a table base class with row heights, column widths and the drawing of cells for a list
 * in two columns. setContent must come first, with a font, since both measuring and drawing use
 * it.
 */
#include "CRankingsTableWidget.h"

#include "CFont.h"

#include <iterator>

namespace {

constexpr int kRightColumn = 1;
constexpr int kRightMargin = 1;

} // namespace

void CRankingsTableWidget::setContent(CFont* font, std::span<const char16_t* const> cells, int rows,
                                      int columns) {
    debugAssert(font && cells.data() && columns == kColumnCount);
    debugAssert(rows >= 0 && rows <= std::ssize(cells) / kColumnCount);
    m_font = font;
    // Keeps just the cells of the rows in use: 3 rows take the first 6, and spare cells behind
    // them are ignored.
    m_cells = cells.first(static_cast<size_t>(rows) * kColumnCount);
    requestLayout();
}

int CRankingsTableWidget::getRowHeight(int /*row*/) {
    debugAssert(m_font != nullptr);
    return m_font->getHeight();
}

int CRankingsTableWidget::getColumnWidth(int column, int remainingWidth) {
    return column == kRightColumn ? remainingWidth : remainingWidth / 2;
}

void CRankingsTableWidget::drawCell(const CRect& clip, int x, int y, int row, int column) {
    const int index = row * kColumnCount + column;
    debugAssert(m_font && column < kColumnCount && index < std::ssize(m_cells));
    const char16_t* text = m_cells[index];
    if (!text)
        return;
    // In a column 100 wide, a text 40 wide moves 59 to the right, which leaves the margin of 1.
    if (column == kRightColumn)
        x += getMeasuredWidth(column) - m_font->getTextWidth(text) - kRightMargin;
    drawText(*m_font, text, clip, x, y, getColours().primary);
}
