#pragma once

#include <cstdint>

/// What the opponent's character can react to. Its animation resource stores these values.
enum class OpponentEvent : int32_t {
    DealDone = 0, ///< From the table display.

    OpponentChecks = 1,
    OpponentCallsOrBets = 2,
    OpponentRaises = 3,
    OpponentAllIn = 4, ///< What the animation makes of the two above when the opponent has no chips left.
    Showdown = 5,
    OpponentFolds = 6,
    OpponentWonPot = 7,
    HumanWonPot = 8,
    BoardCardDealt = 11,

    HumanCalls = 13,
    HumanChecks = 14,
    HumanBets = 15,
    HumanRaises = 16,
    HumanAllIn = 17,
    HumanOther = 18, ///< Counts as an action of the human, though none posts it.

    // From the animation's own timers.
    TimePassed = 19,
    NextAnimation = 20,
    AnimationOver = 21,

    None = 23,
};

constexpr bool isHumanAction(OpponentEvent event) {
    return event >= OpponentEvent::HumanCalls && event <= OpponentEvent::HumanOther;
}
