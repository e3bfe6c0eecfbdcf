/*
 * Deals the community cards as a state machine driven by a table: each BoardPhase has a rule for
 * its length, the number of cards face up and the phase that follows. setPhase enters a phase and
 * starts or stops the step timer; update runs the timer and enters the next phase when it ends,
 * until a phase without a length halts the chain. Places and faces are worked out from the phase,
 * the timer and the card count, so no card keeps a state of its own. addCards leaves the phase
 * alone: the caller has to set the phase that moves the new cards.
 */
#include "CGameDisplayElementTableCards.h"

#include "CGameApp.h"
#include "CUtility.h"

#include <algorithm>
#include <array>

namespace {

using enum BoardPhase;
using enum LayoutWord;

constexpr int kStepMs = 333;
constexpr int kSlideInMs = 600;

struct PhaseRule {
    int durationMs; ///< 0 for a phase that lasts.
    // Cards with a lower index lie face up, so kBoardCardCount turns up however many are out.
    int faceUpCount;
    BoardPhase next;
    bool endsWithSound;
};

// clang-format off
constexpr std::array<PhaseRule, toInt(RiverAtRest) + 1> kRules = {{
    /* Empty           */ {0,          kBoardCardCount, Empty,           false},
    /* FlopSlidingIn   */ {kStepMs,    0,               FlopSpreading,   false},
    /* FlopStacked     */ {kStepMs,    0,               FlopSpreading,   false},
    /* FlopSpreading   */ {kStepMs,    0,               FlopSpreadingOn, false},
    /* FlopHalfSpread  */ {kStepMs,    0,               FlopSpreadingOn, false},
    /* FlopSpreadingOn */ {kStepMs,    0,               FlopFaceDown,    false},
    /* FlopFaceDown    */ {kStepMs,    0,               FlopOneTurned,   true},
    /* FlopOneTurned   */ {kStepMs,    1,               FlopTwoTurned,   true},
    /* FlopTwoTurned   */ {kStepMs,    2,               FlopAtRest,      true},
    /* FlopAtRest      */ {0,          kBoardCardCount, FlopAtRest,      false},
    /* TurnSlidingIn   */ {kSlideInMs, kFlopCardCount,  TurnFaceDown,    false},
    /* TurnFaceDown    */ {kStepMs,    kFlopCardCount,  TurnAtRest,      true},
    /* TurnAtRest      */ {0,          kBoardCardCount, TurnAtRest,      false},
    /* RiverSlidingIn  */ {kSlideInMs, kTurnCardCount,  RiverFaceDown,   false},
    /* RiverFaceDown   */ {kStepMs,    kTurnCardCount,  RiverAtRest,     true},
    /* RiverAtRest     */ {0,          kBoardCardCount, RiverAtRest,     false},
}};
// clang-format on

const PhaseRule& getRule(BoardPhase phase) {
    // Rows are found by number, so their order has to match BoardPhase.
    return kRules[toInt(phase)];
}

} // namespace

void CGameDisplayElementTableCards::clear() {
    m_cards.clear();
    setPhase(Empty);
}

void CGameDisplayElementTableCards::addCards(CardSpan cards) {
    m_cards.add(cards);
    invalidate();
}

// Entering a phase starts its time afresh, even if the phase is the current one. m_phase has to be
// set first, because isAtRest reads it.
void CGameDisplayElementTableCards::setPhase(BoardPhase phase) {
    m_phase = phase;
    if (isAtRest())
        m_step.stop();
    else
        m_step.start(getRule(phase).durationMs);
    invalidate();
}

bool CGameDisplayElementTableCards::isFaceDown(int index) const {
    return index >= getRule(m_phase).faceUpCount;
}

bool CGameDisplayElementTableCards::isAtRest() const {
    return getRule(m_phase).durationMs == 0;
}

void CGameDisplayElementTableCards::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    if (m_step.isActive())
        invalidate();
    if (!m_step.advance(elapsedMs))
        return;
    // The sound belongs to the phase that is ending, so its rule is read before setPhase replaces
    // m_phase.
    if (getRule(m_phase).endsWithSound)
        getApp().playSound(SOUND_CARD_DEALT);
    setPhase(getRule(m_phase).next);
}

int CGameDisplayElementTableCards::getCardX(int index) const {
    const int width = getPainter().getWidth(IMAGE_BOARD_CARD_FACE);
    // The row is centred as if the whole board were out, so cards that lie there stay put when
    // others join them. With a screen of 400, five cards of 40 and no shift, it starts at 100.
    const int rowX =
        (CUtility::getScreenWidth() - kBoardCardCount * width) / 2 + getShift(getWord(TableShift));
    const auto place = [&](int slot) { return rowX + slot * width; };
    const auto slide = [&](int from, int to) { return interpolate(from, to, m_step.getValue()); };
    const bool isLast = index == getCount() - 1;

    switch (m_phase) {
    case FlopSlidingIn:
        return slide(0, place(0));
    case FlopStacked:
        return place(0);
    case FlopSpreading:
        return isLast ? slide(place(0), place(1)) : place(0);
    case FlopHalfSpread:
        return place(std::min(index, 1));
    case FlopSpreadingOn:
        // With three cards, the last one moves from the second place to the third, while the card
        // at index 1 already lies at the second, where FlopSpreading has brought the last card.
        return isLast ? slide(place(1), place(index)) : place(index);
    case TurnSlidingIn:
    case RiverSlidingIn:
        return isLast ? slide(0, place(index)) : place(index);
    default:
        return place(index);
    }
}

void CGameDisplayElementTableCards::draw() {
    if (!takeDirty())
        return;
    for (int index = 0; index < getCount(); ++index)
        drawCard(index, false);
}

void CGameDisplayElementTableCards::drawCard(int index, bool highlight) const {
    debugAssert(index >= 0 && index < getCount());
    const CTablePainter& painter = getPainter();
    const int width = painter.getWidth(IMAGE_BOARD_CARD_FACE);
    if (width == 0)
        return;
    const int x = getCardX(index);
    const int y = getWord(CommunityCardsY);
    const Lean lean = painter.getLean(x + width / 2, painter.getHeight(IMAGE_BOARD_CARD_FACE),
                                      CommunityCardSkewTop, CommunityCardSkewBottom, width);
    if (isFaceDown(index)) {
        painter.drawLeaning(IMAGE_BOARD_CARD_BACK, x, y, {}, lean);
        return;
    }
    const bool isLit = highlight && CTablePainter::isHighlightLit();
    painter.drawLeaningCard(CardSpan(m_cards)[index], x, y,
                            isLit ? ALIAS_BOARD_CARD_HIGHLIGHTED : IMAGE_BOARD_CARD_FACE, lean);
}
