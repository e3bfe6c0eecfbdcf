/*
 * Records what has happened in a betting round and works out, from that, the game type and the
 * chips of both seats, what the seat to act may bet or raise to. The round itself is not stored
 * but read from the dealer's state on each call, so reset() belongs after the dealer has entered
 * the new round. Callers report actions, raises and bet sizes; the limits are computed afresh each
 * time.
 */
#include "BettingState.h"

#include "Dealer.h"
#include "Debug.h"
#include "GameStructure.h"
#include "PokerText.h"
#include "Table.h"

#include <algorithm>

BettingState::BettingState(const Dealer& dealer, const Table& table, const GameStructure& structure)
    : m_dealer(dealer), m_table(table), m_structure(structure) {
    // This reads the dealer's state, so the dealer must already have one when this object is
    // built.
    reset();
}

void BettingState::reset() {
    m_roundFinished = BetStatus::NoRound;
    m_opponentLastAction = ActionCode::None;
    m_opponentLastAmount = kAmountNone;
    m_raiseCtr = 0;
    m_lastBetSize = kAmountNone;
    m_bigBlindRaiseOption = getBettingRound() == BettingRound::PreFlop;
}

BettingRound BettingState::getBettingRound() const {
    const DealerState state = m_dealer.getState();
    // The ranges rely on the order of the DealerState enumerators; a state outside all four gives
    // None.
    if (state >= DealerState::BeginPreFlopBetting && state <= DealerState::PreFlopBettingOver)
        return BettingRound::PreFlop;
    if (state >= DealerState::BeginFlopBetting && state <= DealerState::FlopBettingOver)
        return BettingRound::Flop;
    if (state >= DealerState::BeginTurnBetting && state <= DealerState::TurnBettingOver)
        return BettingRound::Turn;
    if (state >= DealerState::BeginRiverBetting && state <= DealerState::RiverBettingOver)
        return BettingRound::River;
    return BettingRound::None;
}

void BettingState::setOpponentAction(ActionCode action, int32_t amount) {
    debugAssert(isSeatAction(action));
    m_opponentLastAction = action;
    m_opponentLastAmount = amount;
}

void BettingState::countRaise() {
    debugAssert(isBelowRaiseLimit());
    ++m_raiseCtr;
}

bool BettingState::canRaise(int32_t toCall) const {
    // Holding exactly the amount to call is not enough: with 50 left and 50 to call, the seat
    // cannot raise.
    return m_dealer.getActingPlayer().getBankroll() > toCall && !m_dealer.getOtherPlayer().isAllIn() &&
           isBelowRaiseLimit();
}

bool BettingState::isBelowRaiseLimit() const {
    return m_structure.getMaxRaises() == kAmountNoLimit || m_raiseCtr < m_structure.getMaxRaises();
}

GameType BettingState::requireRound() const {
    debugAssert(m_structure.getGameType() != GameType::Unknown);
    debugAssert(getBettingRound() != BettingRound::None);
    return m_structure.getGameType();
}

int32_t BettingState::getBetUnit() const {
    // Relies on the order of the rounds: Limit uses the small bet up to the flop and the big bet
    // from the turn on, while the other types use the big bet throughout.
    const bool isSmall = requireRound() == GameType::Limit && getBettingRound() < BettingRound::Turn;
    return isSmall ? m_structure.getSmallBet() : m_structure.getBigBet();
}

int32_t BettingState::getMaxBet() const {
    const GameType type = requireRound();
    switch (type) {
    case GameType::Limit:
        return getBetUnit();
    case GameType::NoLimit:
        return m_dealer.getActingPlayer().getBankroll();
    case GameType::PotLimit:
        return std::min(m_table.getPot(), m_dealer.getActingPlayer().getBankroll());
    default:
        debugPrint("invalid game type: %d", toInt(type));
        return kAmountInvalid;
    }
}

int32_t BettingState::getMinRaise() const {
    // With the other seat at 60, a unit of 20 and a last raise of 40, the lowest total is 60 + 40
    // = 100.
    return m_dealer.getOtherPlayer().getAccumulatedBet() + std::max(getBetUnit(), m_lastBetSize);
}

int32_t BettingState::getMaxRaise() const {
    const GameType type = requireRound();
    const PokerPlayer& actor = m_dealer.getActingPlayer();
    const int32_t facing = actor.getOpponent().getAccumulatedBet();
    if (type == GameType::Limit)
        return facing + getBetUnit();
    if (type == GameType::NoLimit)
        return actor.getBankroll() + actor.getAccumulatedBet();
    // With 100 in the pot and 40 faced, this is 100 + 80 = 180, which allows a raise to 220. The
    // bankroll does not cap it.
    const int32_t potAfterCall = m_table.getPot() + 2 * facing;
    return facing + potAfterCall;
}

int32_t BettingState::getAmountStep() const {
    return requireRound() == GameType::Limit ? getBetUnit() : m_structure.getSmallBlind();
}

std::string BettingState::toString() const {
    return formatText(
        "BetStatus: roundFinished=%d, opponentLastAction=%d, raiseCtr=%d, bigBlidRaiseOption=%d",
        toInt(m_roundFinished), toInt(m_opponentLastAction), m_raiseCtr, toInt(m_bigBlindRaiseOption));
}
