#pragma once

#include "Card.h"
#include "HandValue.h"

#include <cstdint>
#include <string>

enum class HandComparison : int32_t { Tie = 0, ValueWins = 1, CardsWin = 2 };

/// Values hands, and estimates how good they are before all the cards are known. It keeps no state, and
/// only describe() allocates. Invalid or repeated cards stop the program.
class HandEvaluator {
public:
    /// The estimates after the flop are fractions of this.
    static constexpr int32_t kCertainty = 1024;

    /// The value of the best five among two to seven cards.
    static HandValue evaluate(CardSpan cards);
    static HandComparison compare(HandValue value, CardSpan cards);

    /// In English, for the log: "a Full House, Kings over Nines".
    static std::string describe(HandValue value);
    static const char* getClassName(HandClass handClass);

    /// The percentage of the 169 starting hands that rank below this one.
    static int32_t getPreflopStrength(CardIndex card1, CardIndex card2);
    /// The share of the opponent's possible holdings that the hand beats, a tie counting half.
    /// `cards` are the two hole cards and then the board.
    static int32_t getHandStrength(CardSpan cards);
    /// The chance that the next card improves the hand, each out weighted by how likely it is to win.
    /// `cards` are the two hole cards and then the board.
    static int32_t getDrawPotential(CardSpan cards);

    static constexpr int32_t power(int32_t base, int32_t exponent) {
        uint32_t result = 1;
        for (int32_t i = 0; i < exponent; ++i)
            result *= static_cast<uint32_t>(base);
        return static_cast<int32_t>(result);
    }
};
