#include "Deck.h"

#include "CRandGen.h"
#include "Debug.h"
#include "PokerUtil.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int kShufflePasses = 10;
constexpr size_t kCardsPerLine = 13;

std::string listCards(CardSpan cards) {
    std::string text;
    for (const CardIndex card : cards)
        text.append(PokerUtil::getCardText(card)).append(" ");
    return text;
}

} // namespace

Deck::Deck(CRandGen& random) : m_random(random) {
    reset();
}

void Deck::reset() {
    m_nextIndex = 0;
    std::iota(m_cards.begin(), m_cards.end(), 0);
}

// The partner of a swap is counted from the top of the deck and not from the card itself, so that a single
// pass would not mix evenly. The deals that follow from a seed depend on exactly these draws.
void Deck::shuffle() {
    m_nextIndex = 0;
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (int i = 0; i < Card::kCount; ++i)
            std::swap(m_cards[i], m_cards[m_random.nextInt(Card::kCount - i)]);
    }
}

void Deck::stack(CardSpan cards) {
    debugAssert(PokerUtil::validateCards(cards, Card::kCount));
    reset();
    for (size_t i = 0; i < cards.size(); ++i)
        std::swap(m_cards[i], *std::find(m_cards.begin(), m_cards.end(), cards[i]));
}

CardIndex Deck::deal() {
    debugAssert(m_nextIndex < Card::kCount);
    return m_cards[m_nextIndex++];
}

void Deck::dump() const {
    debugPrint("Deck:");
    for (CardSpan rest = getRemaining(); rest.size() >= kCardsPerLine; rest = rest.subspan(kCardsPerLine))
        debugPrint("%s", listCards(rest.first(kCardsPerLine)).c_str());
}

std::string Deck::toString() const {
    return "deck: " + listCards(getRemaining());
}
