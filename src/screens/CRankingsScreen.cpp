/*
 * Hands a caller's cells to a table widget and lays it out under the frame's title. setParams only
 * stores the span and its dimensions, so it must come before init, and the cells must outlive
 * their use here.
 */
#include "CRankingsScreen.h"

#include "CGraphicFont.h"

namespace {

constexpr int kCellSpacing = 2;

} // namespace

void CRankingsScreen::setParams(const ScreenFrame& frame, std::span<const char16_t* const> cells, int rows,
                                int columns) {
    CFramedScreen::setParams(frame);
    m_cells = cells;
    m_rows = rows;
    m_columns = columns;
}

Result CRankingsScreen::init() {
    clearResult();
    const ScreenFrame& frame = getFrame();
    // Not beginPage: this screen fills its background if the frame asks for that.
    CPageComposer page = composePage(frame.title, frame.leftLabel, frame.rightLabel, frame.flags);
    page.addSpacer();

    m_table.setHorizontalAlignment(frame.getAlignment());
    m_table.setColours(kDefaultWidgetColours);
    m_table.setNoBackgroundFill((frame.flags & WIDGET_FLAG_NO_FILL) != 0);
    // The grid and its contents get the same row and column counts, because the two have to agree.
    m_table.setDimensions(m_rows, m_columns, kCellSpacing, TABLE_BORDER_NONE);
    m_table.setContent(context().font(), m_cells, m_rows, m_columns);
    page.add(m_table);
    return page.getResult();
}
