#pragma once

#include "DealerState.h"
#include "PokerCodes.h"
#include "PokerPlayer.h"

#include <array>
#include <cstdint>
#include <string_view>

struct PokerEngine;

/// Runs a heads-up match, one DealerState at a time, and owns the two seats.
///
/// It has no clock of its own. The game calls step() when nothing is being animated, and moves the dealer
/// on with setState() from the states in which it waits.
class Dealer {
public:
    static constexpr int kSeatCount = 2;
    static constexpr int32_t kShowdownPauseMs = 2000;

    explicit Dealer(PokerEngine& engine);

    /// Clears the table and empties both seats.
    void reset();
    /// Fills the next seat. The computer must be added first.
    void addPlayer(std::string_view name, PlayerType type, int32_t bankroll);
    void addPlayerCopy(const PokerPlayer& player);

    /// Does the work of the current state, if it has any.
    void step();
    /// Sets the state and steps at once.
    void runState(DealerState state);
    DealerState getState() const { return m_state; }
    void setState(DealerState state) { m_state = state; }

    // Where a waiting state leads

    /// After the hole cards: the betting, or the showdown when a blind has left nothing to bet on.
    DealerState getStateAfterDeal() const;
    /// After a betting round: the award after a fold, the showdown after an all-in, or else `state`.
    DealerState getNextState(DealerState state) const;
    /// The state that deals the next cards, or the award when all are out.
    DealerState getNextDealState() const;

    /// When a blind has put a seat all-in, records the part of the blinds that is not matched, so that it
    /// goes back to its owner. The game calls this in every hand, between the blinds and the betting.
    void settleBlindAllIns();

    // The seats

    int getNumPlayers() const { return m_numPlayers; }
    /// Any type but Computer gives the human. Both seats must be filled.
    PokerPlayer& getPlayer(PlayerType type) { return m_seats[findSeat(type)]; }
    const PokerPlayer& getPlayer(PlayerType type) const { return m_seats[findSeat(type)]; }
    PokerPlayer& getHuman() { return getPlayer(PlayerType::Human); }
    const PokerPlayer& getHuman() const { return getPlayer(PlayerType::Human); }
    PokerPlayer& getComputer() { return getPlayer(PlayerType::Computer); }
    const PokerPlayer& getComputer() const { return getPlayer(PlayerType::Computer); }
    PokerPlayer& getPlayerAtPosition(SeatPosition position) { return m_seats[findSeat(position)]; }
    const PokerPlayer& getPlayerAtPosition(SeatPosition position) const {
        return m_seats[findSeat(position)];
    }

    SeatPosition getActionOn() const { return m_actionOn; }
    void setActionOn(SeatPosition position);
    /// These need a player to act.
    PokerPlayer& getActingPlayer() { return getPlayerAtPosition(m_actionOn); }
    const PokerPlayer& getActingPlayer() const { return getPlayerAtPosition(m_actionOn); }
    PokerPlayer& getOtherPlayer() { return getActingPlayer().getOpponent(); }
    const PokerPlayer& getOtherPlayer() const { return getActingPlayer().getOpponent(); }
    bool isHumanToAct() const { return m_actionOn != SeatPosition::None && getActingPlayer().isHuman(); }
    bool isAIToAct() const { return m_actionOn != SeatPosition::None && getActingPlayer().isAI(); }

    // How the match stands

    int32_t getHandNumber() const { return m_handNumber; }
    HandStatus getHandStatus() const;
    /// The bets and shortfalls of the betting round that has just ended, or kAmountNone.
    int32_t getLastCollected() const { return m_lastCollected; }
    /// None until the pot is awarded, and after a split.
    PlayerType getHandWinner() const { return m_handWinner; }
    PlayerType getHandLoser() const { return getLoser(m_handWinner); }
    PlayerType getMatchWinner() const { return m_matchWinner; }
    PlayerType getMatchLoser() const { return getLoser(m_matchWinner); }
    bool isAnyoneBusted() const { return getComputer().isBusted() || getHuman().isBusted(); }

    void addElapsedTime(int32_t milliseconds);
    /// Milliseconds since the reset.
    int32_t getElapsed() const { return m_elapsed; }

    /// Estimates both seats' strengths and chances, and reports them. After the flop it looks at the first
    /// `boardCount` community cards, or at all of them when that is below 1.
    void computeOdds(bool preflop, int boardCount = 0);

    // The work that step() does

    void initGame();
    void startHand();
    void moveButton();
    /// One card to each seat.
    void dealHoleCards();
    void beginBettingRound(SeatPosition first);
    void stepBetting();
    void switchAction();
    void collectBets();
    void awardPot(PokerPlayer& winner, PokerPlayer& loser);
    /// False when nobody has folded.
    bool awardFoldWin();
    void awardShowdown();
    void endGame();

private:
    static PlayerType getLoser(PlayerType winner) {
        return winner == PlayerType::Human ? PlayerType::Computer : PlayerType::Human;
    }

    size_t findSeat(PlayerType type) const;
    size_t findSeat(SeatPosition position) const;
    PokerPlayer& takeNextSeat(int32_t bankroll);

    void advance();
    void stepHandStart();
    void stepStreet();
    void stepHandEnd();
    bool isBigBlindShort() const;
    void dealBoard(const char* message, int cardCount);
    void openBetting(const char* street);
    void runBetting(const char* street);
    bool beginTurn();
    void moveBetsToPot();
    void showDown();
    void settleHand();
    void splitPot(HandValue value);

    PokerEngine& m_engine;
    std::array<PokerPlayer, kSeatCount> m_seats;
    int m_numPlayers = 0;
    DealerState m_state = DealerState::NoMatch;
    SeatPosition m_actionOn = SeatPosition::None;
    int32_t m_handNumber = 0;
    int32_t m_elapsed = 0;
    int32_t m_lastCollected = kAmountNone;
    PlayerType m_handWinner = PlayerType::None;
    PlayerType m_matchWinner = PlayerType::None;
};
