#pragma once

#include "Card.h"

#include <cstdint>

/// How good a hand is: the higher value wins, and equal values tie. It is a number in base 13, whose top
/// digit is the class and whose five lower digits are the ranks that decide within the class.
using HandValue = int32_t;

enum class HandClass : int32_t {
    HighCard,
    Pair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    FiveOfAKind, ///< Has a name, but one deck cannot make it.
};

inline constexpr int kHandClassCount = 10;
inline constexpr HandValue kHandClassStep = 13 * 13 * 13 * 13 * 13;

constexpr HandValue makeHandValue(HandClass handClass, int32_t rankDigits) {
    return static_cast<int32_t>(handClass) * kHandClassStep + rankDigits;
}

constexpr HandClass getHandClass(HandValue value) {
    return static_cast<HandClass>(value / kHandClassStep);
}

inline constexpr HandValue kRoyalFlushValue = makeHandValue(HandClass::StraightFlush, Card::kAce);
