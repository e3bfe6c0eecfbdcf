/*
 * Shows a percentage as a row of segments, the last one cut to fit, with a centred label. setValue
 * stores the number and marks the bar dirty; setMode and draw both consult isHandDecided, so the
 * bar stays hidden from the showdown on, whatever mode is asked for.
 */
#include "CGameDisplayElementOddsIndicator.h"

#include "CUtility.h"
#include "Dealer.h"

#include <algorithm>

using enum LayoutWord;

void CGameDisplayElementOddsIndicator::setValue(int percent) {
    m_value = percent;
    invalidate();
}

// The comparison relies on the order of DealerState: CardsShown and the states after it count as
// decided.
bool CGameDisplayElementOddsIndicator::isHandDecided() const {
    return getDealer().getState() >= DealerState::CardsShown;
}

void CGameDisplayElementOddsIndicator::setMode(MenuMode mode) {
    CMenuFollower::setMode(isHandDecided() ? MenuMode::Hidden : mode);
}

void CGameDisplayElementOddsIndicator::draw() {
    // The dealer can reach the showdown without a change of mode, so this is checked again here.
    if (isHandDecided())
        setMode(MenuMode::Hidden);
    if (getState() == MenuMode::Hidden || !takeDirty())
        return;

    const CTablePainter& painter = getPainter();
    const CTablePainter::AlphaScope fade(painter, getAlpha());
    const int x = getWord(OddsBarX);
    const int y = CUtility::getScreenHeight() - getWord(OddsBarMarginBottom) - getWord(OddsBarRise) -
                  painter.getHeight(IMAGE_ODDS_BAR);
    const int segmentsY = y + getWord(OddsSegmentY);
    painter.drawImage(IMAGE_ODDS_BAR, x, y);
    drawSegments(x + getWord(OddsSegmentX), segmentsY);

    const std::u16string_view label = painter.getText(TEXT_ODDS);
    // A label wider than the bar starts at its left edge instead of sticking out on that side.
    const int indent = std::max(0, (painter.getWidth(IMAGE_ODDS_BAR) - painter.getTextWidth(label)) / 2);
    painter.drawText(label, x + indent, segmentsY + getWord(OddsLabelBottom) - painter.getFontHeight(),
                     Ink::Gold);
}

void CGameDisplayElementOddsIndicator::drawSegments(int x, int y) const {
    constexpr int kPercentPerSegment = 25;
    const CTablePainter& painter = getPainter();
    // A value of 60 is used up as 25, 25 and 10: two full segments and one at 10 / 25, or 40
    // percent, of its width. Zero draws none, and values up to 100 need at most four.
    for (int left = m_value; left > 0; left -= kPercentPerSegment, x += getWord(OddsSegmentStep)) {
        const int share = std::min(left, kPercentPerSegment) * kProgressEnd / kPercentPerSegment;
        const int width = interpolate(0, painter.getWidth(IMAGE_ODDS_SEGMENT), share);
        painter.drawPart(IMAGE_ODDS_SEGMENT, x, y, {0, 0, width, painter.getHeight(IMAGE_ODDS_SEGMENT)});
    }
}
