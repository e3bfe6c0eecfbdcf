#include "HandEvaluator.h"

#include "CardSet.h"
#include "Debug.h"
#include "DrawPotential.h"
#include "PokerText.h"
#include "PokerUtil.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kStartingHandCount = Card::kRankCount * Card::kRankCount;

// The place of every starting hand, 1 being the best. Suited hands lie below the diagonal.
// clang-format off
constexpr uint8_t kStartingHandPlaces[Card::kRankCount][Card::kRankCount] = {
    // 2    3    4    5    6    7    8    9    T    J    Q    K    A
    { 51, 159, 154, 151, 163, 169, 168, 166, 162, 155, 146, 135, 117}, // 2
    {105,  52, 142, 138, 148, 161, 167, 165, 160, 153, 144, 133, 109}, // 3
    { 97,  84,  50, 127, 136, 145, 156, 164, 158, 152, 143, 132, 104}, // 4
    { 92,  77,  65,  46, 123, 130, 139, 150, 157, 149, 141, 128, 101}, // 5
    {110,  90,  70,  63,  36, 121, 126, 134, 140, 147, 137, 125, 113}, // 6
    {120, 103,  85,  67,  56,  29, 114, 119, 124, 129, 131, 122, 102}, // 7
    {118, 116,  94,  78,  62,  48,  21,  99, 100, 108, 115, 112,  91}, // 8
    {111, 107, 106,  88,  68,  54,  40,  17,  73,  80,  83,  81,  76}, // 9
    { 98,  96,  95,  93,  74,  57,  38,  23,  10,  47,  49,  45,  42}, // T
    { 89,  87,  86,  82,  79,  64,  41,  26,  16,   5,  35,  31,  27}, // J
    { 75,  72,  71,  69,  66,  61,  43,  25,  15,  13,   3,  20,  18}, // Q
    { 59,  60,  58,  55,  53,  44,  37,  22,  14,   9,   7,   2,  11}, // K
    { 39,  33,  32,  28,  34,  30,  24,  19,  12,   8,   6,   4,   1}, // A
};
// clang-format on

constexpr std::array<const char*, Card::kRankCount> kRankNames = {
    "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"};

struct ClassText {
    const char* name;
    const char* description; ///< Takes the names of up to two ranks.
    int lowerDigits;         ///< How many rank digits lie below the first rank that is named.
};

constexpr std::array<ClassText, kHandClassCount> kClassTexts = {{
    {"HIGH", "%s High", 4},
    {"PAIR", "a Pair of %ss", 3},
    {"TWO PAIR", "Two Pair, %ss and %ss", 2},
    {"THREE KIND", "Three of a Kind, %ss", 2},
    {"STRAIGHT", "a %s High Straight", 0},
    {"FLUSH", "a Flush, %s High", 4},
    {"FULL HOUSE", "a Full House, %ss over %ss", 1},
    {"FOUR KIND", "Four of a Kind, %ss", 1},
    {"STRAIGHT FLUSH", "a %s High Straight Flush", 0},
    {"FIVE KIND", "Five of a Kind, %ss", 0},
}};

const ClassText& getClassText(HandClass handClass) {
    debugAssert(handClass >= HandClass::HighCard && handClass <= HandClass::FiveOfAKind);
    return kClassTexts[toInt(handClass)];
}

[[noreturn, gnu::cold]] void rejectCards(CardSpan cards) {
    PokerUtil::validateCards(cards, kMaxHandCards);
    debugFail();
}

/// Stops the program unless the cards can be one hand.
inline CardSet collectHand(CardSpan cards) {
    if (cards.size() > kMaxHandCards)
        rejectCards(cards);
    CardSet hand;
    for (const CardIndex card : cards) {
        if (!Card::isValid(card) || hand.contains(card))
            rejectCards(cards);
        hand = hand.with(card);
    }
    return hand;
}

/// Unseen cards that are all worth the same to an opponent who holds one.
struct CardGroup {
    void add(CardIndex card) {
        second = first;
        first = card;
        ++size;
    }

    CardIndex first = Card::kNone;
    CardIndex second = Card::kNone;
    int32_t size = 0;
};

/// A suit matters only where the board lets two hole cards complete a flush, and at most one suit is like
/// that. So the unseen cards form one group for each rank, plus the cards of that suit on their own.
/// Holdings drawn from the same groups are worth the same, so evaluating one of each kind and counting it
/// as often as it occurs gives the wins, ties and total of trying every pair, in far fewer evaluations.
class UnseenCards {
public:
    UnseenCards(CardSet seen, CardSet board) {
        std::array<CardGroup, Card::kRankCount> byRank{};
        for (int suit = 0; suit < Card::kSuitCount; ++suit) {
            const bool canFlush = board.countSuit(suit) + kHoleCardCount >= kHandSize;
            for (int rank = 0; rank < Card::kRankCount; ++rank) {
                const CardIndex card = Card::make(rank, suit);
                if (!seen.contains(card))
                    (canFlush ? m_groups[m_count++] : byRank[rank]).add(card);
            }
        }
        for (const CardGroup& group : byRank) {
            if (group.size > 0)
                m_groups[m_count++] = group;
        }
    }

    /// Calls `visit(card1, card2, count)` once for each kind of holding, with the number of holdings like it.
    template <typename Visitor>
    void forEachHolding(Visitor visit) const {
        for (size_t i = 0; i < m_count; ++i) {
            const CardGroup& group = m_groups[i];
            if (group.size > 1)
                visit(group.first, group.second, group.size * (group.size - 1) / 2);
            for (size_t j = i + 1; j < m_count; ++j)
                visit(group.first, m_groups[j].first, group.size * m_groups[j].size);
        }
    }

private:
    std::array<CardGroup, 2 * Card::kRankCount> m_groups{};
    size_t m_count = 0;
};

} // namespace

HandValue HandEvaluator::evaluate(CardSpan cards) {
    return collectHand(cards).evaluate(static_cast<int>(cards.size()));
}

HandComparison HandEvaluator::compare(HandValue value, CardSpan cards) {
    const HandValue other = evaluate(cards);
    if (value == other)
        return HandComparison::Tie;
    return value > other ? HandComparison::ValueWins : HandComparison::CardsWin;
}

std::string HandEvaluator::describe(HandValue value) {
    const HandClass handClass = getHandClass(value);
    const ClassText& text = getClassText(handClass);
    const int32_t digits = value % kHandClassStep;
    int32_t place = power(Card::kRankCount, text.lowerDigits);
    // Fewer than five unpaired cards make fewer digits.
    while (handClass == HandClass::HighCard && place > 1 && place > digits)
        place /= Card::kRankCount;
    return formatText(text.description, kRankNames[digits / place % Card::kRankCount],
                      kRankNames[digits * Card::kRankCount / place % Card::kRankCount]);
}

const char* HandEvaluator::getClassName(HandClass handClass) {
    return getClassText(handClass).name;
}

int32_t HandEvaluator::getPreflopStrength(CardIndex card1, CardIndex card2) {
    collectHand(std::array{card1, card2});
    const int low = std::min(Card::getRank(card1), Card::getRank(card2));
    const int high = std::max(Card::getRank(card1), Card::getRank(card2));
    const bool suited = Card::getSuit(card1) == Card::getSuit(card2);
    const int place = suited ? kStartingHandPlaces[high][low] : kStartingHandPlaces[low][high];
    return (kStartingHandCount - place) * 100 / kStartingHandCount;
}

int32_t HandEvaluator::getHandStrength(CardSpan cards) {
    debugAssert(cards.size() >= kHoleCardCount);
    const int cardCount = static_cast<int>(cards.size());
    const CardSet hand = collectHand(cards);
    const CardSet board = collectHand(cards.subspan(kHoleCardCount));
    const HandValue own = hand.evaluate(cardCount);

    int32_t wins = 0;
    int32_t ties = 0;
    int32_t total = 0;
    UnseenCards(hand, board).forEachHolding([&](CardIndex card1, CardIndex card2, int32_t count) {
        const HandValue other = board.with(card1).with(card2).evaluate(cardCount);
        wins += own > other ? count : 0;
        ties += own == other ? count : 0;
        total += count;
    });
    return (wins + ties / 2) * kCertainty / total;
}

int32_t HandEvaluator::getDrawPotential(CardSpan cards) {
    debugAssert(cards.size() >= kHoleCardCount);
    collectHand(cards);
    const int cardsToCome = Card::kCount - kHoleCardCount - static_cast<int>(cards.size());
    return countWeightedOuts(cards) / cardsToCome;
}
