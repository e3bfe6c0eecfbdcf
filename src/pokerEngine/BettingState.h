#pragma once

#include "PokerCodes.h"

#include <cstdint>
#include <string>

class Dealer;
class GameStructure;
class Table;

/// How the current betting round stands, and the limits that the game type puts on the player to act.
/// Every amount is a total for the round: a raise is to an amount, not by one.
class BettingState {
public:
    BettingState(const Dealer& dealer, const Table& table, const GameStructure& structure);

    /// Starts the round that the dealer's state belongs to.
    void reset();

    /// Follows from the dealer's state.
    BettingRound getBettingRound() const;

    BetStatus getRoundFinished() const { return m_roundFinished; }
    void setRoundFinished(BetStatus status) { m_roundFinished = status; }

    /// The last action of the seat that is not to act.
    void setOpponentAction(ActionCode action, int32_t amount);
    ActionCode getOpponentLastAction() const { return m_opponentLastAction; }
    int32_t getOpponentLastAmount() const { return m_opponentLastAmount; }

    /// Bets, raises and the big blind all count.
    void countRaise();
    int32_t getRaiseCount() const { return m_raiseCtr; }
    bool canRaise(int32_t toCall) const;

    /// Whether the big blind may still raise after the button has only called.
    bool hasBigBlindRaiseOption() const { return m_bigBlindRaiseOption; }
    void setBigBlindRaiseOption(bool open) { m_bigBlindRaiseOption = open; }

    /// The last bet, or what the last raise added.
    int32_t getLastBetSize() const { return m_lastBetSize; }
    void setLastBetSize(int32_t amount) { m_lastBetSize = amount; }

    // The limits need a betting round. A seat that cannot reach a minimum may still go all-in.

    /// The smallest bet, and in Limit the only one.
    int32_t getBetUnit() const;
    int32_t getMaxBet() const;
    int32_t getMinRaise() const;
    int32_t getMaxRaise() const;
    int32_t getAmountStep() const;

    std::string toString() const;

private:
    bool isBelowRaiseLimit() const;
    /// Stops the program unless the game type is set and a betting round is running.
    GameType requireRound() const;

    const Dealer& m_dealer;
    const Table& m_table;
    const GameStructure& m_structure;
    BetStatus m_roundFinished = BetStatus::NoRound;
    ActionCode m_opponentLastAction = ActionCode::None;
    int32_t m_opponentLastAmount = kAmountNone;
    int32_t m_raiseCtr = 0;
    int32_t m_lastBetSize = kAmountNone;
    bool m_bigBlindRaiseOption = false;
};
