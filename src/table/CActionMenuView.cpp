/*
 * Lays out and paints the action menu from the sizes of its images and from layout words, so
 * nothing about its place is stored. The line rectangle is the base of the geometry: labels,
 * arrows and the three parts of the amount line are measured from it. A draw paints the background
 * and the highlight first, then one line for each menu item. The shimmer is separate from drawing:
 * it rewrites the palette of the highlight image itself, and a later draw shows the result.
 */
#include "CActionMenuView.h"

#include "CGameApp.h"
#include "CGameDisplayElementActionMenu.h"
#include "CUtility.h"
#include "PlatformTime.h"

#include <algorithm>

namespace {

using enum LayoutWord;

constexpr int kMaxLines = CGameDisplayElementActionMenu::kMaxLines;

// A height above that of the rectangle sticks out evenly on both sides: 30 in a rectangle of 20 at
// y 100 starts at 95.
int centreVertically(const CRect& rect, int height) {
    return rect.y + (rect.height - height) / 2;
}

bool isDown(const CKeyMgr& keys, LogicalKey key) {
    return keys.wasPressed(key) || keys.isHeld(key);
}

} // namespace

CRect CActionMenuView::getLineRect(int line) const {
    const int width = m_painter.getWidth(IMAGE_ACTION_MENU_HIGHLIGHT);
    const int height = m_painter.getHeight(IMAGE_ACTION_MENU) / kMaxLines;
    const int count = static_cast<int>(m_menu.getItems().size());
    const int top =
        m_painter.getWord(ActionMenuAtTop) != 0 ? 0 : CUtility::getScreenHeight() - count * height;
    return {CUtility::getScreenWidth() - width, top + line * height, width, height};
}

CTextLine CActionMenuView::getAmountText() const {
    return m_painter.formatMoney(m_menu.getDial().getAmount(), m_painter.getText(TEXT_CURRENCY));
}

// Half of what the amount text leaves of the highlight's width, so the arrows' room shrinks as the
// amount grows longer. With a width of 100 and a text of 41 each side gets 29, and the odd pixel
// goes to the middle part, which is 42 wide.
int CActionMenuView::getArrowRoom() const {
    return (m_painter.getWidth(IMAGE_ACTION_MENU_HIGHLIGHT) - m_painter.getTextWidth(getAmountText())) / 2;
}

CRect CActionMenuView::getAmountRect(int line) const {
    const CRect whole = getLineRect(line);
    return {whole.x + getArrowRoom(), whole.y, whole.width - 2 * getArrowRoom(), whole.height};
}

CRect CActionMenuView::getLeftArrowRect(int line) const {
    const CRect whole = getLineRect(line);
    return {whole.x, whole.y, getArrowRoom(), whole.height};
}

CRect CActionMenuView::getRightArrowRect(int line) const {
    const CRect whole = getLineRect(line);
    return {whole.getRight() - getArrowRoom(), whole.y, getArrowRoom(), whole.height};
}

/// Entry 0 is the transparent one; the others form a ring.
void CActionMenuView::cycleHighlight(int elapsedMs) {
    CPalettizedImage* highlight = m_app.getResMgr().pinPalettizedImage(IMAGE_ACTION_MENU_HIGHLIGHT);
    const int size = m_painter.getWord(HighlightPaletteSize);
    // A ring needs at least one colour besides entry 0, and a palette shorter than the layout word
    // says would put the subspan out of range.
    if (!highlight || size < 2 || std::ssize(highlight->getPalette()) < size)
        return;
    const std::span<uint32_t> ring = highlight->getPalette().subspan(1, size - 1);
    // The colours are copied before the first rotation, and again if the ring changes its length.
    // Each later step is worked out from this copy, because the image's own palette is already
    // rotated.
    if (m_savedPalette.size() != ring.size()) {
        m_savedPalette.assign(ring.begin(), ring.end());
        m_cyclePhase = 1;
        m_cycleCountdownMs = m_painter.getWord(HighlightCycleMs);
    }
    if (!countDown(m_cycleCountdownMs, elapsedMs))
        return;
    m_cycleCountdownMs = m_painter.getWord(HighlightCycleMs);
    // The phase runs from 1 to the ring's size and back to 1: with four colours 1, 2, 3, 4, 1.
    m_cyclePhase = m_cyclePhase % ring.size() + 1;
    // Each step moves the colours one entry down. With four colours, phase 3 gives entry 0 the
    // saved colour 0, and phase 4 gives it colour 1.
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = m_savedPalette[(i + 1 + m_cyclePhase) % ring.size()];
}

void CActionMenuView::draw(int alpha) const {
    // Without a background of some width the labels are left out too.
    if (m_painter.getWidth(IMAGE_ACTION_MENU) == 0)
        return;
    drawBackground(alpha);
    for (int line = 0; line < std::ssize(m_menu.getItems()); ++line)
        drawLine(line, alpha);
}

void CActionMenuView::drawBackground(int alpha) const {
    const CTablePainter::AlphaScope fade(m_painter, alpha);
    const int width = m_painter.getWidth(IMAGE_ACTION_MENU);
    const int x = CUtility::getScreenWidth() - width;
    const int bottomY = CUtility::getScreenHeight() - m_painter.getHeight(IMAGE_ACTION_MENU);
    m_painter.drawImage(IMAGE_ACTION_MENU, x, m_painter.getWord(ActionMenuAtTop) != 0 ? 0 : bottomY);

    // The rectangle of the selected line gives the height to centre on; across, the highlight is
    // centred on the background.
    const CRect selected = getLineRect(m_menu.getSelected());
    m_painter.drawImage(IMAGE_ACTION_MENU_HIGHLIGHT, x + (width - selected.width) / 2,
                        centreVertically(selected, m_painter.getHeight(IMAGE_ACTION_MENU_HIGHLIGHT)));
}

// A blank item draws nothing but still takes up a line, since the geometry counts items. The
// arrows belong to the amount line and appear only while it is selected.
void CActionMenuView::drawLine(int line, int alpha) const {
    const ResourceId item = m_menu.getItems()[line];
    const Ink ink = alpha == CTablePainter::kOpaque ? Ink::Plain : Ink::White;
    if (item == TEXT_ACTION_AMOUNT) {
        drawLabel(getAmountText(), line, alpha, ink);
        if (line == m_menu.getSelected())
            drawArrows(line, alpha);
    } else if (item == TEXT_ACTION_CALL) {
        drawCallLine(line, alpha);
    } else if (item != CGameDisplayElementActionMenu::kBlankLine) {
        drawLabel(m_painter.getText(item), line, alpha, ink);
    }
}

void CActionMenuView::drawLabel(std::u16string_view text, int line, int alpha, Ink ink) const {
    // Common for the call line, where one of the two texts is often faded out completely.
    if (alpha == 0)
        return;
    const CTablePainter::AlphaScope fade(m_painter, alpha);
    const CRect rect = getLineRect(line);
    m_painter.drawText(
        text, rect.x + (rect.width - m_painter.getTextWidth(text)) / 2,
        centreVertically(rect, m_painter.getFontHeight()) + m_painter.getWord(ActionTextOffsetY), ink);
}

/// The word and the amount take turns, one fading into the other.
void CActionMenuView::drawCallLine(int line, int alpha) const {
    const int textMs = m_painter.getWord(CallTextMs);
    const int amountMs = m_painter.getWord(CallAmountMs);
    // The amount starts before the word has ended. With 1000 ms for the word, 800 for the amount
    // and an overlap of 200, the amount starts at 800, the two share 800 to 1000, and the cycle
    // lasts 1600.
    const int amountStartMs = textMs - m_painter.getWord(CallOverlapMs);
    // The remainder is taken unsigned, so a tick count past the signed range still gives a time
    // from 0 up. The cycle must be longer than 0.
    const auto timeMs =
        static_cast<int>(platformGetTickCount() % static_cast<uint32_t>(amountStartMs + amountMs));
    // Each text has its own clock, which is negative before its start. The pulse is scaled by the
    // menu's alpha, so the line also fades with the menu as a whole.
    const auto getAlpha = [&](int startMs, int durationMs) {
        return getPulseAlpha(timeMs - startMs, durationMs, m_painter.getWord(CallFadeMs)) * alpha /
               CTablePainter::kOpaque;
    };
    drawLabel(m_painter.getText(TEXT_ACTION_CALL), line, getAlpha(0, textMs), Ink::White);
    drawLabel(m_painter.formatMoney(m_app.getDealer().getHuman().getAmountToCall()), line,
              getAlpha(amountStartMs, amountMs), Ink::White);
}

// Either key gives both arrows their pressed look. An arrow is left out when the dial has reached
// the bound on its side.
void CActionMenuView::drawArrows(int line, int alpha) const {
    const CTablePainter::AlphaScope fade(m_painter, alpha);
    const CRect rect = getLineRect(line);
    const int inset = m_painter.getWord(AmountArrowInset);
    const bool isPressed =
        isDown(m_app.getKeyMgr(), LOGICAL_KEY_LEFT) || isDown(m_app.getKeyMgr(), LOGICAL_KEY_RIGHT);
    const ResourceId left = isPressed ? IMAGE_AMOUNT_ARROW_LEFT_PRESSED : IMAGE_AMOUNT_ARROW_LEFT;
    const ResourceId right = isPressed ? IMAGE_AMOUNT_ARROW_RIGHT_PRESSED : IMAGE_AMOUNT_ARROW_RIGHT;
    if (m_menu.getDial().canLower())
        m_painter.drawImage(left, rect.x + inset, centreVertically(rect, m_painter.getHeight(left)));
    if (m_menu.getDial().canRaise()) {
        m_painter.drawImage(right, rect.getRight() - inset - m_painter.getWidth(right),
                            centreVertically(rect, m_painter.getHeight(right)));
    }
}
