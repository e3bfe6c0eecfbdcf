/*
 * Values a hand by counting its ranks and suits, then testing the hand classes from the best down,
 * so that the first match is the answer. Ranks within a class are packed as digits in base 13, the
 * most important first, so that a plain comparison orders two hands. The strength function runs
 * this evaluation for every holding an opponent could have.
 */
#include "ReferenceEvaluator.h"

#include <algorithm>
#include <array>

namespace reference {
namespace {

constexpr int kRanks = Card::kRankCount;
constexpr int kNone = -1;

using RankCounts = std::array<int, kRanks>;

/// The two highest ranks that occur a given number of times.
struct Multiple {
    int high = kNone;
    int low = kNone;
};

int findStraight(const RankCounts& counts) {
    int high = kNone;
    // The ace also counts below the two. With A 2 3 4 5 the run starts at 1 and reaches five at
    // rank 3, so the five is the high card.
    int run = counts[Card::kAce] > 0 ? 1 : 0;
    for (int rank = 0; rank < kRanks; ++rank) {
        run = counts[rank] > 0 ? run + 1 : 0;
        if (run >= kHandSize)
            high = rank;
    }
    return high;
}

// Packs the highest ranks first: ranks 11 and 9 give 11 * 13 + 9 = 152. A rank counts once however
// often it occurs, and nothing wanted gives 0.
int getKickers(const RankCounts& counts, int wanted, int skipped = kNone, int alsoSkipped = kNone) {
    int digits = 0;
    for (int rank = Card::kAce; rank >= 0 && wanted > 0; --rank) {
        if (counts[rank] > 0 && rank != skipped && rank != alsoSkipped) {
            digits = digits * kRanks + rank;
            --wanted;
        }
    }
    return digits;
}

} // namespace

HandValue evaluate(CardSpan cards) {
    RankCounts counts{};
    std::array<int, Card::kSuitCount> suitCounts{};
    for (const CardIndex card : cards) {
        ++counts[card % kRanks];
        ++suitCounts[card / kRanks];
    }

    // Indexed by how often a rank occurs, from 0 to 4. Ranks come in rising order, so each new one
    // pushes the former high down to low, and of three pairs the two best remain.
    std::array<Multiple, Card::kSuitCount + 1> multiples{};
    for (int rank = 0; rank < kRanks; ++rank)
        multiples[counts[rank]] = {rank, multiples[counts[rank]].high};
    const Multiple pairs = multiples[2];
    const Multiple trips = multiples[3];
    const int quads = multiples[4].high;

    const auto longestSuit = std::max_element(suitCounts.begin(), suitCounts.end());
    const bool isFlush = *longestSuit >= kHandSize;
    RankCounts flushCounts{};
    if (isFlush) {
        for (const CardIndex card : cards)
            flushCounts[card % kRanks] += card / kRanks == longestSuit - suitCounts.begin() ? 1 : 0;
    }

    const int straight = findStraight(counts);
    // Hands of fewer than five cards have fewer kickers: a pair of hole cards alone has none.
    const int played = std::min(static_cast<int>(cards.size()), kHandSize);
    // A straight and a flush may lie in different cards, so the suit's own cards must hold the
    // straight.
    if (isFlush && straight != kNone && findStraight(flushCounts) != kNone)
        return makeHandValue(HandClass::StraightFlush, findStraight(flushCounts));
    if (quads != kNone)
        return makeHandValue(HandClass::FourOfAKind, quads * 13 + getKickers(counts, 1, quads));
    // Of two threes, the lower one serves as the pair.
    if (trips.low != kNone)
        return makeHandValue(HandClass::FullHouse, trips.high * 13 + trips.low);
    if (trips.high != kNone && pairs.high != kNone)
        return makeHandValue(HandClass::FullHouse, trips.high * 13 + pairs.high);
    if (isFlush)
        return makeHandValue(HandClass::Flush, getKickers(flushCounts, kHandSize));
    if (straight != kNone)
        return makeHandValue(HandClass::Straight, straight);
    if (trips.high != kNone)
        return makeHandValue(HandClass::ThreeOfAKind,
                             trips.high * 169 + getKickers(counts, played - 3, trips.high));
    // A third pair is not skipped, so its rank can be the kicker.
    if (pairs.low != kNone)
        return makeHandValue(HandClass::TwoPair, pairs.high * 169 + pairs.low * 13 +
                                                     getKickers(counts, played - 4, pairs.high, pairs.low));
    if (pairs.high != kNone)
        return makeHandValue(HandClass::Pair, pairs.high * 2197 + getKickers(counts, played - 2, pairs.high));
    return makeHandValue(HandClass::HighCard, getKickers(counts, played));
}

// The two hole cards must come first, since those are the places the opponent's cards take. Five
// cards leave 47 unseen and 1081 pairs: 800 wins and 11 ties give 805 * 1024 / 1081 = 762.
int32_t getHandStrength(CardSpan cards) {
    std::array<CardIndex, Card::kCount> unseen{};
    size_t unseenCount = 0;
    for (CardIndex card = 0; card < Card::kCount; ++card) {
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
            unseen[unseenCount++] = card;
    }

    const HandValue own = evaluate(cards);
    std::array<CardIndex, kMaxHandCards> other{};
    std::copy(cards.begin(), cards.end(), other.begin());
    int32_t wins = 0;
    int32_t ties = 0;
    int32_t total = 0;
    for (size_t i = 0; i < unseenCount; ++i) {
        for (size_t j = i + 1; j < unseenCount; ++j) {
            other[0] = unseen[i];
            other[1] = unseen[j];
            const HandValue value = evaluate(CardSpan(other).first(cards.size()));
            wins += own > value ? 1 : 0;
            ties += own == value ? 1 : 0;
            ++total;
        }
    }
    return (wins + ties / 2) * 1024 / total;
}

} // namespace reference
