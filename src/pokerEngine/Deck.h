#pragma once

#include "Card.h"

#include <array>
#include <string>

class CRandGen;

/// The 52 cards, dealt from the top.
class Deck {
public:
    explicit Deck(CRandGen& random);

    /// Gathers the cards and puts them in order.
    void reset();
    /// Gathers the cards and mixes them as they lie, with exactly 520 random draws.
    void shuffle();
    /// Arranges for these cards to be dealt first, in this order.
    void stack(CardSpan cards);

    CardIndex deal();
    /// The number of cards dealt.
    int getNextIndex() const { return m_nextIndex; }

    /// Logs the remaining cards, in whole lines of 13.
    void dump() const;
    std::string toString() const;

private:
    CardSpan getRemaining() const { return CardSpan(m_cards).subspan(m_nextIndex); }

    CRandGen& m_random;
    std::array<CardIndex, Card::kCount> m_cards{};
    int m_nextIndex = 0;
};
