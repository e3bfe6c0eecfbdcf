#pragma once

#include "CDisplayTableWidget.h"

#include <span>

/// A table of texts in two columns, the first set flush left and the second flush right.
class CRankingsTableWidget final : public CDisplayTableWidget {
public:
    static constexpr ClassId kClassId = 0x7F8F2728;
    static constexpr int kColumnCount = 2;

    explicit CRankingsTableWidget(CWidgetContext& context) : CDisplayTableWidget(context, kClassId) {}

    /// The cells run row by row, are not copied and may be null. There must be kColumnCount columns.
    void setContent(CFont* font, std::span<const char16_t* const> cells, int rows, int columns);

private:
    int getRowHeight(int row) override;
    int getColumnWidth(int column, int remainingWidth) override;
    void drawCellBackground(const CRect& /*clip*/, int /*x*/, int /*y*/, int /*row*/,
                            int /*column*/) override {}
    void drawCell(const CRect& clip, int x, int y, int row, int column) override;

    CFont* m_font = nullptr;
    std::span<const char16_t* const> m_cells;
};
