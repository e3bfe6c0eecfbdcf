#pragma once

#include "CFramedScreen.h"
#include "CRankingsTableWidget.h"

#include <span>

/// A table of names and scores.
class CRankingsScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    /// The cells are as CRankingsTableWidget::setContent takes them.
    void setParams(const ScreenFrame& frame, std::span<const char16_t* const> cells, int rows, int columns);

    Result init() override;

private:
    std::span<const char16_t* const> m_cells;
    int m_rows = 0;
    int m_columns = 0;
    CRankingsTableWidget m_table{context()};
};
