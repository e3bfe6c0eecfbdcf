/*
 * Draws the room from back to front, placed by the display's current shift. The wall moves half as
 * far as the felt and so looks farther away, the rail follows the opponent's position, and the
 * felt is slanted as well as moved.
 */
#include "CTableBackdrop.h"

#include "CGameDisplay.h"
#include "CUtility.h"

using enum LayoutWord;

void CTableBackdrop::draw() const {
    const int screenWidth = CUtility::getScreenWidth();
    const int shift = m_display.getShift(m_painter.getWord(TableShift));
    const int wallY = m_painter.getWord(WallY);
    const int railY = wallY + m_painter.getHeight(IMAGE_WALL_TILE);
    const int railHeight = m_painter.getHeight(IMAGE_RAIL_TILE);
    debugAssert(railHeight <= m_painter.getWord(MaxRailHeight));

    m_painter.tileImage(IMAGE_WALL_TILE, shift / 2, screenWidth, wallY);
    drawCentrePiece(wallY + m_painter.getWord(CentrePieceY));
    m_painter.tileImage(IMAGE_RAIL_TILE, m_display.getOpponentX() - screenWidth, screenWidth, railY);
    drawFelt(shift, railY + railHeight);
}

/// It leaves to the left, out of the way of the players' panel.
void CTableBackdrop::drawCentrePiece(int y) const {
    const int width = m_painter.getWidth(IMAGE_WALL_CENTREPIECE);
    const int centred = (CUtility::getScreenWidth() - width) / 2;
    // The full shift is the distance of the right edge from the screen's left, so a piece moved
    // that far is just out of sight.
    m_painter.drawImage(IMAGE_WALL_CENTREPIECE, centred - m_display.getShift(centred + width), y);
}

void CTableBackdrop::drawFelt(int shift, int y) const {
    const int screenWidth = CUtility::getScreenWidth();
    const int width = m_painter.getWidth(IMAGE_FELT);
    const int left = shift + (screenWidth - width) / 2;
    // A width of 0 also goes this way, as the loop below would never end with it.
    if (shift == 0 || width == 0) {
        m_painter.tileImage(IMAGE_FELT, left, screenWidth, y);
        return;
    }
    // Grows with the shift: at half of TableShift, the skew is half of FeltSkew.
    const int skew = shift * m_painter.getWord(FeltSkew) / m_painter.getWord(TableShift);
    for (int x = left; x + skew < screenWidth; x += width)
        m_painter.drawSkewed(IMAGE_FELT, x, y, skew);
}
