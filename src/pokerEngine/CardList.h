#pragma once

#include "Card.h"
#include "PokerUtil.h"

#include <array>
#include <cstddef>

/// Up to `Capacity` cards, all valid and all different. It converts to a CardSpan.
template <size_t Capacity>
class CardList {
public:
    /// An invalid, repeated or surplus card stops the program.
    void add(CardIndex card) {
        PokerUtil::isValidNewCard(card, *this, Capacity);
        m_cards[m_size++] = card;
    }
    void add(CardSpan cards) {
        for (const CardIndex card : cards)
            add(card);
    }
    void clear() { m_size = 0; }

    int size() const { return static_cast<int>(m_size); }
    operator CardSpan() const { return CardSpan(m_cards).first(m_size); }

private:
    std::array<CardIndex, Capacity> m_cards{};
    size_t m_size = 0;
};
