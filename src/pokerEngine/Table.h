#pragma once

#include "CardList.h"

#include <cstdint>
#include <string>

class Dealer;

/// The community cards and the pot.
class Table {
public:
    explicit Table(const Dealer& dealer) : m_dealer(dealer) {}

    void reset();
    void clearCards() { m_cards.clear(); }

    void addCard(CardIndex card) { m_cards.add(card); }
    int getNumCards() const { return m_cards.size(); }
    CardSpan getCards() const { return m_cards; }

    void addToPot(int32_t amount);
    void removeFromPot(int32_t amount);
    /// Empties the pot and gives what it held.
    int32_t takePot();
    /// Without the bets of the current round.
    int32_t getPot() const { return m_pot; }
    int32_t getPotWithBets() const;
    /// What a seat gets of the pot after a tie. The odd chip goes to the button.
    int32_t getSplitShare(bool hasButton, int32_t largestShortfall, bool hasShortfall) const;

    std::string toString() const;

private:
    const Dealer& m_dealer;
    CardList<kBoardCardCount> m_cards;
    int32_t m_pot = 0;
};
