#pragma once

#include <cstdint>

// The engine's vocabulary. The values are fixed: they appear in the log, in the saved game and in the
// opponents' animation resources.

enum class ActionCode : int32_t {
    NotActed = -2, ///< The seat has not acted since it was created; in a menu, nothing chosen.
    None = -1,     ///< No action yet in this betting round.
    SmallBlind = 90,
    BigBlind = 91,
    Fold = 92,
    Check = 93,
    Call = 94,
    Bet = 95,
    Raise = 96,
    // Ways to choose an amount; no seat ever performs these.
    Pot = 97,
    AllIn = 98,
    ChooseAmount = 99,
};

/// Whether a seat can have this as its last action in a betting round.
constexpr bool isSeatAction(ActionCode code) {
    return code == ActionCode::None || (code >= ActionCode::SmallBlind && code <= ActionCode::Raise);
}

enum class BettingRound : int32_t { None = -1, PreFlop = 60, Flop = 61, Turn = 62, River = 63 };

enum class PlayerType : int32_t { None = -1, Human = 70, Computer = 71 };

/// The button holder posts the small blind, acts first before the flop and last after it.
enum class SeatPosition : int32_t { None = -1, Button = 80, NonButton = 81 };

enum class HandStatus : int32_t { Active = 105, Folded = 106, AllIn = 107 };

enum class BetStatus : int32_t {
    NoRound = -1,
    AwaitingAction = 0,
    // The computer has acted, and the dealer waits until the game has shown it.
    ComputerFolded = 1,
    ComputerChecked = 2,
    ComputerCalled = 3,
    ComputerBet = 4,
    ComputerRaised = 5,
    ComputerOther = 6, ///< Waited on like the five above, though no action sets it.
    ActionApplied = 7,
    RoundOver = 8,
};

/// Whether the dealer waits for the game to show the computer's action and set ActionApplied.
constexpr bool awaitsAcknowledgement(BetStatus status) {
    return status >= BetStatus::ComputerFolded && status <= BetStatus::ComputerOther;
}

enum class GameType : int32_t { Unknown = -1, Limit = 0, NoLimit = 1, PotLimit = 2 };

inline constexpr int kGameTypeCount = 3;

constexpr bool isPlayable(GameType type) {
    return type >= GameType::Limit && type <= GameType::PotLimit;
}

// What stands in for an amount or for a number of raises.
inline constexpr int32_t kAmountAllIn = -4;
inline constexpr int32_t kAmountNoLimit = -3;
inline constexpr int32_t kAmountInvalid = -2;
inline constexpr int32_t kAmountNone = -1;

/// The value of an enumerator, for the log and for indexing tables.
template <typename Enum>
constexpr int32_t toInt(Enum code) {
    return static_cast<int32_t>(code);
}
