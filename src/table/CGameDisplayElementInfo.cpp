/*
 * Draws the two players' plates, cards, winner badges, names and stacks as one panel, using the
 * same routines with a different RowLayout for each player. The setters store a value and
 * invalidate the panel, and update works out both stacks and invalidates on a change. draw
 * repaints when the panel is visible and dirty. drawHighlight stands apart from the dirty flag and
 * paints a blinking card over the panel, so it has to come after draw.
 */
#include "CGameDisplayElementInfo.h"

#include "CGameApp.h"
#include "CGameDisplay.h"

#include <algorithm>

using enum LayoutWord;

/// Where one player's things lie, from the panel's corner.
struct CGameDisplayElementInfo::RowLayout {
    LayoutWord plateX;
    LayoutWord plateY;
    LayoutWord cardsY;
    LayoutWord badgeY;
    LayoutWord nameY;
    LayoutWord stackY;
};

// The initialisers follow the order of the fields in RowLayout; since they are of one type,
// swapping two would still compile and misplace things.
const CGameDisplayElementInfo::RowLayout CGameDisplayElementInfo::kHumanRow = {
    HumanPlateX, HumanPlateY, PanelHumanCardsY, HumanWinnerBadgeY, PanelHumanNameY, PanelHumanStackY};
const CGameDisplayElementInfo::RowLayout CGameDisplayElementInfo::kOpponentRow = {
    OpponentPlateX,       OpponentPlateY,     PanelOpponentCardsY,
    OpponentWinnerBadgeY, PanelOpponentNameY, PanelOpponentStackY};

void CGameDisplayElementInfo::setCards(const HoleCards& human, const HoleCards& opponent) {
    m_human.cards = human;
    m_opponent.cards = opponent;
    setCardsRevealed(false);
}

void CGameDisplayElementInfo::setCardsRevealed(bool revealed) {
    m_revealed = revealed;
    invalidate();
}

void CGameDisplayElementInfo::setHumanName(std::u16string_view name) {
    // Longer names are cut to 31 UTF-16 units; shorter and empty ones pass through substr
    // unchanged.
    constexpr size_t kMaxNameLength = 31;
    m_humanName = CTextLine(name.substr(0, kMaxNameLength));
    invalidate();
}

void CGameDisplayElementInfo::setOpponentNameId(ResourceId text) {
    m_opponentNameId = text;
    invalidate();
}

void CGameDisplayElementInfo::setHumanWinChance(int percent) {
    m_human.winChance = percent;
    invalidate();
}

void CGameDisplayElementInfo::setOpponentWinChance(int percent) {
    m_opponent.winChance = percent;
    invalidate();
}

// Stacks are polled here rather than pushed by the dealer, because they also depend on what the
// display has shown so far.
void CGameDisplayElementInfo::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    showStack(m_human, getShownStack(PlayerType::Human));
    showStack(m_opponent, getShownStack(PlayerType::Computer));
}

void CGameDisplayElementInfo::showStack(Seat& seat, int32_t stack) {
    // exchange stores the new stack and returns the old one, so an unchanged stack causes no
    // repaint.
    if (std::exchange(seat.stack, stack) != stack)
        invalidate();
}

int32_t CGameDisplayElementInfo::getShownStack(PlayerType player) const {
    const PokerPlayer& seat = getDealer().getPlayer(player);
    if (!getDisplay().blindsShown()) {
        // Until the wager has arrived on screen its chips are counted back into the stack: a
        // bankroll of 990 with a bet of 10 shows 1000, then 990 on arrival.
        const bool isBlindShown = getDisplay().getWager(player).hasArrived();
        return seat.getBankroll() + (isBlindShown ? 0 : seat.getAccumulatedBet());
    }
    // The human's choice is taken off before the dealer has handled it: with a bankroll of 500 and
    // a chosen cost of 40, the panel shows 460 at once.
    return seat.getBankroll() - (seat.isHuman() ? getDisplay().getActionMenu().getChosenCost() : 0);
}

void CGameDisplayElementInfo::draw() {
    // The state is tested first, so takeDirty is not called while the panel is hidden.
    if (getState() == MenuMode::Hidden || !takeDirty())
        return;
    const CTablePainter::AlphaScope fade(getPainter(), getAlpha());
    drawPlate(kOpponentRow);
    drawPlate(kHumanRow);
    drawCards(kOpponentRow, m_opponent.cards, m_revealed);
    // The human's cards turn face up once the table's hole cards are dealt, while the opponent's
    // wait for m_revealed.
    drawCards(kHumanRow, m_human.cards, getDisplay().getTableHoleCards().isDealt());
    if (wearsBadge(PlayerType::Computer))
        getPainter().drawImage(IMAGE_WINNER_BADGE, getX(WinnerBadgeX), getY(kOpponentRow.badgeY));
    if (wearsBadge(PlayerType::Human))
        getPainter().drawImage(IMAGE_WINNER_BADGE, getX(WinnerBadgeX), getY(kHumanRow.badgeY));
    drawCaptions(kOpponentRow, getPainter().getText(m_opponentNameId), m_opponent.stack);
    drawCaptions(kHumanRow, m_humanName, m_human.stack);
}

bool CGameDisplayElementInfo::wearsBadge(PlayerType player) const {
    // On a split pot both players pass this test, so both badges are drawn; before the reveal
    // neither is.
    return m_revealed && (getDealer().getHandWinner() == player || getDisplay().isPotSplit());
}

void CGameDisplayElementInfo::drawPlate(const RowLayout& row) const {
    const CTablePainter& painter = getPainter();
    // The chip is centred on the plate's lower half, beside the stack.
    const int chipY =
        3 * painter.getHeight(IMAGE_NAME_PLATE) / 4 - painter.getHeight(IMAGE_NAME_PLATE_CHIP) / 2;
    painter.drawImage(IMAGE_NAME_PLATE, getX(row.plateX), getY(row.plateY));
    // With a plate 40 high and a chip 16 high, chipY is 30 - 8 = 22, so the chip's middle lies at
    // 30, three quarters down, before the layout's own offset is added.
    painter.drawImage(IMAGE_NAME_PLATE_CHIP, getX(PlateChipIconX),
                      getY(row.plateY) + getWord(PlateChipIconY) + chipY);
}

int CGameDisplayElementInfo::getCardX(int index) const {
    return getX(PanelCardsX) + index * (getPainter().getWidth(IMAGE_SMALL_CARD_FACE) + getWord(PanelCardGap));
}

void CGameDisplayElementInfo::drawCards(const RowLayout& row, const HoleCards& cards, bool faceUp) const {
    for (int index = 0; index < kHoleCardCount; ++index) {
        // An empty slot is skipped on its own, so a card's place does not depend on the other
        // being there.
        if (cards[index] == Card::kNone)
            continue;
        if (faceUp)
            getPainter().drawSmallCard(cards[index], getCardX(index), getY(row.cardsY));
        else
            getPainter().drawImage(IMAGE_SMALL_CARD_BACK, getCardX(index), getY(row.cardsY));
    }
}

void CGameDisplayElementInfo::drawCaptions(const RowLayout& row, std::u16string_view name,
                                           int32_t stack) const {
    constexpr int kRightMargin = 2;
    const CTablePainter& painter = getPainter();
    // Both captions are aligned to this right edge: with the panel at 10 and a plate 60 wide it is
    // 68, and a text 20 wide starts at 48.
    const int right = getWord(PanelX) + painter.getWidth(IMAGE_NAME_PLATE) - kRightMargin;
    const CTextLine money = painter.formatMoney(stack);
    painter.drawText(name, right - painter.getTextWidth(name), getY(row.nameY), Ink::Gold);
    painter.drawText(money, right - painter.getTextWidth(money), getY(row.stackY), Ink::White);
}

// The index must be below kHoleCardCount, and that card must have been set for the winner. Nothing
// is drawn during the dark half of the blink.
void CGameDisplayElementInfo::drawHighlight(bool winnerIsHuman, int index) const {
    if (getState() == MenuMode::Hidden || !CTablePainter::isHighlightLit())
        return;
    const Seat& seat = winnerIsHuman ? m_human : m_opponent;
    const RowLayout& row = winnerIsHuman ? kHumanRow : kOpponentRow;
    getPainter().drawSmallCard(seat.cards[index], getCardX(index), getY(row.cardsY),
                               ALIAS_SMALL_CARD_HIGHLIGHTED);
}
