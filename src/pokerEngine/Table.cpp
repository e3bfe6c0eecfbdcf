/*
 * Keeps the pot as one running sum and works out what each seat gets from it, with debug asserts
 * on the amounts going in and out.
 */
#include "Table.h"

#include "Dealer.h"
#include "Debug.h"
#include "PokerText.h"

#include <utility>

void Table::reset() {
    clearCards();
    m_pot = 0;
}

void Table::addToPot(int32_t amount) {
    debugAssert(amount >= 0);
    m_pot += amount;
}

void Table::removeFromPot(int32_t amount) {
    debugAssert(amount > 0 && amount <= m_pot);
    m_pot -= amount;
}

int32_t Table::takePot() {
    return std::exchange(m_pot, 0);
}

int32_t Table::getPotWithBets() const {
    return m_pot + m_dealer.getComputer().getAccumulatedBet() + m_dealer.getHuman().getAccumulatedBet();
}

// The shortfall is added before halving and taken off the seat that has it. With 90 in the pot and
// a shortfall of 10, that seat gets 50 - 10 = 40 and the other 50.
int32_t Table::getSplitShare(bool hasButton, int32_t largestShortfall, bool hasShortfall) const {
    const int32_t total = m_pot + largestShortfall;
    const int32_t share = hasButton ? total - total / 2 : total / 2;
    return hasShortfall ? share - largestShortfall : share;
}

std::string Table::toString() const {
    std::string text = formatText("*** Pot $%d\n*** Table Cards [", m_pot);
    PokerUtil::appendCardList(m_cards, text);
    return text + "]";
}
