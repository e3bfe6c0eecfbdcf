#pragma once

#include "CWidget.h"
#include "Memory.h"

/// Which lines of a table are drawn.
using TableBorders = uint32_t;
inline constexpr TableBorders TABLE_BORDER_NONE = 0;
inline constexpr TableBorders TABLE_BORDER_OUTER = 1 << 0;
inline constexpr TableBorders TABLE_BORDER_ROWS = 1 << 1;    ///< The lines between rows.
inline constexpr TableBorders TABLE_BORDER_COLUMNS = 1 << 2; ///< The lines between columns.
inline constexpr TableBorders TABLE_HEADER_ROW = 1 << 3;     ///< The first row has only a line under it.
inline constexpr TableBorders TABLE_HEADER_COLUMN = 1 << 4;  ///< The first column has only a line after it.
inline constexpr TableBorders TABLE_BORDER_GRID =
    TABLE_BORDER_OUTER | TABLE_BORDER_ROWS | TABLE_BORDER_COLUMNS;

/// A grid whose sizes and cell contents come from a subclass. Its lines fill the spacing between the cells.
class CDisplayTableWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CDisplayTableWidget");

    /// Answers false, and leaves the table empty, when there are no cells or no memory for them.
    bool setDimensions(int rows, int columns, int cellSpacing, TableBorders borders);
    int getRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int getColumnCount() const { return static_cast<int>(m_columnWidths.size()); }

    /// The sides of a cell that are left out, as CDrawUtil::drawFrame takes them.
    virtual uint32_t getCellBorders(int row, int column) const;

    bool update(int /*elapsedMs*/) override { return false; }

protected:
    explicit CDisplayTableWidget(CWidgetContext& context, ClassId classId = kClassId)
        : CWidget(context, classId) {}

    virtual int getRowHeight(int row) = 0;
    /// Asked from left to right, with the width that the earlier columns have left over.
    virtual int getColumnWidth(int column, int remainingWidth) = 0;
    /// `clip` is the visible part of the cell with its lines, and (x, y) the corner of the whole.
    virtual void drawCellBackground(const CRect& clip, int x, int y, int row, int column) = 0;
    /// `clip` is the visible part of the cell inside its lines, and (x, y) the corner of the whole.
    virtual void drawCell(const CRect& clip, int x, int y, int row, int column) = 0;

    /// What getColumnWidth answered at the last layout.
    int getMeasuredWidth(int column) const { return m_columnWidths[static_cast<size_t>(column)]; }

    void layout() override;
    void draw() override;

private:
    void measure();
    void drawFramedCell(const CRect& content, int row, int column);

    HeapArray<int> m_rowHeights;
    HeapArray<int> m_columnWidths;
    int m_spacing = 0;
    TableBorders m_borders = TABLE_BORDER_GRID;
    int m_totalWidth = 0;
    int m_totalHeight = 0;
    int m_measuredWidth = 0; ///< Zero when the cells must be measured again.
};
