/*
 * Works out what the table says and highlights after a hand. After a fold, draw shows just who won
 * how much; at a showdown it adds the name of the winning hand and, while the menu is shown, marks
 * the cards that make it. Nothing is kept between calls, so the dealer, the table and the display
 * must still hold the settled hand.
 */
#include "CHandResult.h"

#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CUtility.h"

#include <algorithm>
#include <array>

namespace {

/// By HandClass.
constexpr std::array kHandNames = {
    TEXT_HAND_HIGH_CARD,       TEXT_HAND_PAIR,           TEXT_HAND_TWO_PAIR,
    TEXT_HAND_THREE_OF_A_KIND, TEXT_HAND_STRAIGHT,       TEXT_HAND_FLUSH,
    TEXT_HAND_FULL_HOUSE,      TEXT_HAND_FOUR_OF_A_KIND, TEXT_HAND_STRAIGHT_FLUSH,
};

// Bit i of the mask stands for cards[i]; cards whose bit is clear are left out of the evaluation.
HandValue evaluatePart(CardSpan cards, CHandResult::CardMask mask) {
    CardList<kMaxHandCards> part;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (mask[i])
            part.add(cards[i]);
    }
    return HandEvaluator::evaluate(part);
}

} // namespace

CHandResult::CHandResult(CGameApp& app) : m_app(app), m_dealer(app.getDealer()) {}

bool CHandResult::isShowdown() const {
    return m_dealer.getHandStatus() != HandStatus::Folded;
}

bool CHandResult::isSplit() const {
    return m_app.getGameDisplay().isPotSplit();
}

const PokerPlayer& CHandResult::getWinner() const {
    return m_dealer.getPlayer(m_dealer.getHandWinner());
}

CTextLine CHandResult::getHeadline() const {
    const CTablePainter painter(m_app);
    CGameDisplay& display = m_app.getGameDisplay();
    const PokerPlayer& winner = getWinner();
    int32_t amount = display.getNetPotWon();
    if (isSplit()) {
        // The share depends on the larger shortfall and on whether the winner has one: with 30 for
        // the winner and 0 for the other, 30 and true go in; the other way round, 30 and false.
        const int32_t shortfall = std::max(winner.getShortfall(), winner.getOpponent().getShortfall());
        amount = m_app.getTable().getSplitShare(winner.hasButton(), shortfall, winner.getShortfall() > 0);
    }

    CTextLine line;
    if (winner.isAI())
        line.append(painter.getText(display.getInfo().getOpponentNameId()));
    line.append(painter.getText(winner.isAI() ? TEXT_OPPONENT_WINS_AMOUNT : TEXT_PLAYER_WINS_AMOUNT));
    return line.append(painter.formatMoney(amount));
}

ResourceId CHandResult::getHandName() const {
    if (isSplit())
        return TEXT_SPLIT_POT;
    const HandValue value = getWinner().evaluateHand();
    // The royal flush is tested first, because kHandNames has no entry for it and would call it a
    // straight flush.
    return value == kRoyalFlushValue ? TEXT_HAND_ROYAL_FLUSH : kHandNames[toInt(getHandClass(value))];
}

bool CHandResult::isHumanRoyalFlush() const {
    return m_dealer.getHandWinner() == PlayerType::Human && getWinner().evaluateHand() == kRoyalFlushValue;
}

/// Where several choices are equally good, the later cards are the ones left out.
CHandResult::CardMask CHandResult::findWinningCards() const {
    const CardList<kMaxHandCards> cards = getWinner().getCardsWithBoard(kBoardCardCount);
    const HandValue best = HandEvaluator::evaluate(cards);
    for (int second = cards.size() - 1; second > 0; --second) {
        for (int first = second - 1; first >= 0; --first) {
            // Leaves out two cards at a time, so five of seven remain, and stops at the first five
            // worth as much as all seven. The pairs run from 6 and 5 down to 1 and 0, so both hole
            // cards drop out only if no other pair will do.
            const CardMask mask = CardMask().set().reset(first).reset(second);
            if (evaluatePart(cards, mask) == best)
                return mask;
        }
    }
    return {};
}

void CHandResult::draw() const {
    using enum LayoutWord;
    const CTablePainter painter(m_app);
    const int screenHeight = CUtility::getScreenHeight();
    const int y = screenHeight - painter.getWord(HandResultRise);
    if (isShowdown()) {
        painter.drawCentredText(getHeadline(), y, Ink::Plain);
        painter.drawCentredText(painter.getText(getHandName()), y + painter.getFontHeight(), Ink::Plain);
        if (m_app.getGameDisplay().getMode() == MenuMode::Shown)
            highlightWinningCards();
    } else {
        // Halfway between the two lines of a showdown: with a font 12 high those stand at y and y
        // + 12, and this one at y + 6.
        painter.drawCentredText(getHeadline(), y + painter.getFontHeight() / 2, Ink::Plain);
    }

    const int keyRight = CUtility::getScreenWidth() - painter.getWord(ContinueKeyMarginRight);
    painter.drawImage(IMAGE_SOFT_KEY_CONFIRM, keyRight - painter.getWidth(IMAGE_SOFT_KEY_CONFIRM),
                      screenHeight - painter.getWord(ContinueKeyRise));
}

void CHandResult::highlightWinningCards() const {
    CGameDisplay& display = m_app.getGameDisplay();
    const CardMask winning = findWinningCards();
    for (int index = 0; index < kHoleCardCount; ++index) {
        if (winning[index])
            display.getInfo().drawHighlight(getWinner().isHuman(), index);
    }
    // The board's bits follow those of the hole cards, so with two hole cards, bit 4 is the board
    // card of index 2.
    for (int index = 0; index < display.getTableCards().getCount(); ++index) {
        if (winning[kHoleCardCount + index])
            display.getTableCards().drawCard(index, true);
    }
}
