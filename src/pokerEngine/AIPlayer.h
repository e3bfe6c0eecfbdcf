#pragma once

#include "OpponentEvent.h"
#include "PokerCodes.h"
#include "PokerUtil.h"

#include <array>
#include <cstdint>

struct PokerEngine;

/// How a computer opponent appears: its sprite, and the ids of its resources.
struct OpponentInfo {
    int32_t archetype = 0;
    int32_t variant = 0;
    uint32_t animationId = 0;
    uint32_t panelNameId = 0;   ///< The name in the players' panel.
    uint32_t captionNameId = 0; ///< The name in the bracket and in the match's intro.
};

/// Decides for the computer's seat.
///
/// It draws among the legal actions with weights that depend on the opponent's style and on whether it
/// believes itself ahead, then corrects the worst of what it may have drawn. Losing puts it on tilt, where
/// it calls nearly anything.
class AIPlayer {
public:
    static constexpr int kStyleCount = 3;
    /// The higher the difficulty, the more it takes to put the opponent on tilt.
    static constexpr int kDifficultyCount = 3;

    explicit AIPlayer(PokerEngine& engine);

    /// Neither the player nor the guest of the tournament is an opponent: both stop the program.
    void setOpponent(int32_t opponent);
    int32_t getOpponent() const { return m_opponent; }
    int32_t getStyle() const { return m_style; }
    /// The same two stop the program; any other number that is no opponent's gives zeros.
    static OpponentInfo getOpponentInfo(int32_t opponent);

    void setDifficulty(int32_t difficulty);
    int32_t getDifficulty() const { return m_difficulty; }

    void resetBehaviour();
    void resetTilt();

    /// What it takes the strength of the human's hand to be, in percent.
    int32_t getAssumedStrength(bool afterFlop) const { return afterFlop ? m_assumedLater : m_assumedPreflop; }
    void resetOpponentModel();
    /// Moves the assumptions halfway to the human's real strengths.
    void updateOpponentModel();

    /// None while the strength of its hand is unknown.
    ActionCode chooseAction(bool afterFlop, ActionList allowed);
    /// For the current betting round.
    ActionCode chooseActionLogged(ActionList allowed);
    /// The minimum wins when it exceeds the maximum.
    int32_t chooseAmount(int32_t minimum, int32_t maximum);
    int32_t chooseBetAmount();
    int32_t chooseRaiseAmount();
    /// Takes the computer's turn, and leaves the dealer waiting for the game to show it.
    void act(ActionList allowed);

    /// After a hand that has a winner; `amount` is half of the pot won.
    void updateTilt(bool humanWon, int32_t amount);

private:
    enum class Mood { Ahead, Behind, OnTilt };
    static constexpr int kMoodCount = 3;

    /// In percent. The chance of a bet or a raise is what a fold and a check or call leave.
    struct Weights {
        int32_t call;
        int32_t check;
        int32_t fold;
    };
    using BehaviourTable = std::array<std::array<Weights, kStyleCount>, kMoodCount>;

    enum class Setback { LostHand, StrongHandUnpaid, LostLargePot, LosingStreak, LostWithMonster, Rivered };
    static constexpr int kSetbackCount = 6;
    using TiltTable = std::array<std::array<int32_t, kDifficultyCount>, kSetbackCount>;

    static const BehaviourTable kBehaviour;
    static const TiltTable kTiltSteps;

    bool isOnTilt() const;
    ActionCode drawAction(const Weights& weights, ActionList allowed);
    bool isCallTooDear(int32_t strength) const;
    bool isCallCheap(int32_t strength) const;
    int32_t drawAmount(int32_t maximum);
    void announce(BetStatus status, OpponentEvent event);

    void countStreaks(bool humanWon);
    int32_t getShareOfStack(int32_t percent) const;
    bool wasStrongHandUnpaid() const;
    bool wasRivered();
    Setback judgeLoss(int32_t amount);
    void raiseTilt(Setback setback);

    PokerEngine& m_engine;
    BehaviourTable m_behaviour{};
    int32_t m_opponent = 0;
    int32_t m_style = 0;
    int32_t m_difficulty = 0;
    int32_t m_assumedPreflop = 0;
    int32_t m_assumedLater = 0;
    int32_t m_humanWinStreak = 0;
    int32_t m_computerWinStreak = 0;
};
