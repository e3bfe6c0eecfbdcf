#pragma once

#include <cstdint>

/// The steps of a match, in the order they come.
///
/// In a state named by a command the dealer does the work and moves on. In a state named by what has
/// just happened the dealer waits, and the game sets the next state once it has shown it.
enum class DealerState : int32_t {
    NoMatch = -1,

    InitGame = 10,
    GameInitialised = 11,
    StartHand = 12,
    HandStarted = 13,
    PostSmallBlind = 14,
    SmallBlindPosted = 15,
    PostBigBlind = 16,
    BigBlindPosted = 17,
    Unused = 18,
    DealFirstHoleCards = 19,
    FirstHoleCardsDealt = 20,
    DealSecondHoleCards = 21,
    HoleCardsDealt = 22, ///< Goes on to Dealer::getStateAfterDeal().

    BeginPreFlopBetting = 24,
    RunPreFlopBetting = 25,
    PreFlopBettingOver = 26, ///< Like the ends of the later rounds, goes on to Dealer::getNextState().

    DealFlop = 27,
    FlopDealt = 28,
    BeginFlopBetting = 29,
    RunFlopBetting = 30,
    FlopBettingOver = 31,

    DealTurn = 32,
    TurnDealt = 33,
    BeginTurnBetting = 34,
    RunTurnBetting = 35,
    TurnBettingOver = 36,

    DealRiver = 37,
    RiverDealt = 38,
    BeginRiverBetting = 39,
    RunRiverBetting = 40,
    RiverBettingOver = 41,

    Showdown = 42,
    CardsShown = 43, ///< The showdown pause.
    AwardPot = 44,
    HandSettled = 45,
    SaveFailed = 46, ///< The hand is settled, but the career could not be saved.
    EndGame = 47,
    GameEnded = 48,
};

/// Whether the seats are taking turns to act.
constexpr bool isBetting(DealerState state) {
    return state == DealerState::RunPreFlopBetting || state == DealerState::RunFlopBetting ||
           state == DealerState::RunTurnBetting || state == DealerState::RunRiverBetting;
}
