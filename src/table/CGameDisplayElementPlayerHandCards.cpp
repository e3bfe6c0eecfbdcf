/*
 * Slides the human's enlarged cards in and out at the bottom of the screen, opposite to the menu:
 * Hidden means that the cards are in full view, Shown that they are gone. setMode settles which
 * slides may run, and draw paints the cards at the current shift, or hides them if none are dealt.
 */
#include "CGameDisplayElementPlayerHandCards.h"

#include "CGameDisplay.h"
#include "CUtility.h"

void CGameDisplayElementPlayerHandCards::setCards(const HoleCards& cards) {
    m_cards = cards;
    invalidate();
}

// Hiding first is needed because setMode allows Disappearing only from Shown; from another state
// the cards would jump into place without sliding.
void CGameDisplayElementPlayerHandCards::slideIntoView() {
    hide();
    setMode(MenuMode::Disappearing);
}

void CGameDisplayElementPlayerHandCards::setMode(MenuMode mode) {
    // The cards slide only from one end to the other.
    if (mode == MenuMode::Appearing && getState() != MenuMode::Hidden)
        mode = MenuMode::Shown;
    else if (mode == MenuMode::Disappearing && getState() != MenuMode::Shown)
        mode = MenuMode::Hidden;
    CMenuFollower::setMode(mode);
    // With the enlarged cards fully up, the human's cards on the table are switched off. This
    // tests the mode as adjusted above, so a refused slide counts too.
    if (mode == MenuMode::Hidden)
        getDisplay().getTableHoleCards().setHumanCardsShown(false);
}

void CGameDisplayElementPlayerHandCards::draw() {
    if (getState() == MenuMode::Shown || getDisplay().isHandSettled())
        return;
    if (!getDisplay().getTableHoleCards().isDealt()) {
        hide();
        return;
    }
    if (!takeDirty() || !Card::isValid(m_cards[0]) || !Card::isValid(m_cards[1]))
        return;

    const int height = getPainter().getHeight(IMAGE_PLAYER_CARDS);
    const int x = (CUtility::getScreenWidth() - getPainter().getWidth(IMAGE_PLAYER_CARDS)) / 2;
    // At a shift of 0 the image rests on the screen's bottom edge; at a shift of its full height
    // it lies just below it.
    const int y = CUtility::getScreenHeight() - height + getShift(height);
    getPainter().drawImage(IMAGE_PLAYER_CARDS, x, y);
    drawGlyphs(m_cards[0], x + getWord(LayoutWord::HandCard1X), y);
    drawGlyphs(m_cards[1], x + getWord(LayoutWord::HandCard2X), y);
}

void CGameDisplayElementPlayerHandCards::drawGlyphs(CardIndex card, int x, int top) const {
    getPainter().drawRank(card, x, top + getWord(LayoutWord::HandCardRankY));
    getPainter().drawSuit(card, x, top + getWord(LayoutWord::HandCardSuitY));
}
