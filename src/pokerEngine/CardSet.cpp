#include "CardSet.h"

#include <algorithm>
#include <bit>

namespace {

/// One bit for each rank, the deuce lowest.
using RankMask = uint32_t;

constexpr int32_t kDigit = Card::kRankCount;

constexpr RankMask withoutLowest(RankMask ranks) {
    return ranks & (ranks - 1);
}

/// The mask must not be empty.
constexpr int32_t getHighest(RankMask ranks) {
    return 31 - std::countl_zero(ranks);
}

constexpr RankMask without(RankMask ranks, int32_t rank) {
    return ranks & ~(1U << rank);
}

/// The highest of the ranks as one digit; no rank at all leaves the digit 0.
constexpr int32_t getKicker(RankMask ranks) {
    return getHighest(ranks | 1);
}

/// For every mask, its ranks as base-13 digits, the highest first and five at most.
constexpr auto kTopRanks = [] {
    std::array<int32_t, 1U << Card::kRankCount> digits{};
    for (RankMask ranks = 1; ranks < digits.size(); ++ranks) {
        const int32_t higher = digits[withoutLowest(ranks)];
        digits[ranks] = std::popcount(ranks) > kHandSize ? higher : higher * kDigit + std::countr_zero(ranks);
    }
    return digits;
}();

/// The ranks at which a straight ends.
constexpr RankMask findStraights(RankMask ranks) {
    const RankMask withLowAce = ranks << 1 | ranks >> Card::kAce;
    const RankMask twoInARow = withLowAce & withLowAce << 1;
    const RankMask fourInARow = twoInARow & twoInARow << 2;
    return (fourInARow & withLowAce << 4) >> 1;
}

/// The digits of the unpaired ranks that play: each card beyond the fifth leaves the lowest one out.
int32_t getKickers(RankMask ranks, int cardCount) {
    if (cardCount > kHandSize)
        ranks = withoutLowest(ranks);
    if (cardCount > kHandSize + 1)
        ranks = withoutLowest(ranks);
    return kTopRanks[ranks];
}

HandValue valueFlush(RankMask ranks) {
    if (const RankMask straights = findStraights(ranks))
        return makeHandValue(HandClass::StraightFlush, getHighest(straights));
    return makeHandValue(HandClass::Flush, kTopRanks[ranks]);
}

HandValue valueFourOfAKind(RankMask present, RankMask quads) {
    return makeHandValue(HandClass::FourOfAKind, getHighest(quads) * kDigit + getKicker(present & ~quads));
}

HandValue valueFullHouse(RankMask pairs, RankMask trips) {
    const int32_t rank = getHighest(trips);
    return makeHandValue(HandClass::FullHouse, rank * kDigit + getHighest(without(pairs, rank)));
}

HandValue valueThreeOfAKind(RankMask present, RankMask trips, int cardCount) {
    return makeHandValue(HandClass::ThreeOfAKind,
                         getHighest(trips) * kDigit * kDigit + getKickers(present & ~trips, cardCount));
}

HandValue valueTwoPair(RankMask present, RankMask pairs) {
    const int32_t high = getHighest(pairs);
    const int32_t low = getHighest(without(pairs, high));
    const int32_t kicker = getKicker(without(without(present, high), low));
    return makeHandValue(HandClass::TwoPair, (high * kDigit + low) * kDigit + kicker);
}

HandValue valuePair(RankMask present, RankMask pair, int cardCount) {
    return makeHandValue(HandClass::Pair, getHighest(pair) * kDigit * kDigit * kDigit +
                                              getKickers(present & ~pair, cardCount));
}

} // namespace

/// The ranks of the suit that has five cards or more, or none.
inline uint32_t CardSet::getFlushRanks() const {
    // A count of 5, 6 or 7 has its top bit set and one of the other two.
    constexpr uint64_t kTopBits = kEveryLane << (kLaneWidth - 1);
    const uint64_t flushes = m_lanes & (m_lanes << 1 | m_lanes << 2) & kTopBits;
    return flushes != 0 ? getRanks(std::countr_zero(flushes) / kLaneWidth) : 0;
}

// Seven cards that hold five different ranks cannot also hold a full house or four of a kind, which is why
// flushes and straights can be settled first.
HandValue CardSet::evaluate(int cardCount) const {
    if (const RankMask flush = getFlushRanks())
        return valueFlush(flush);

    const RankMask clubs = getRanks(0);
    const RankMask diamonds = getRanks(1);
    const RankMask hearts = getRanks(2);
    const RankMask spades = getRanks(3);
    const RankMask present = clubs | diamonds | hearts | spades;
    if (const RankMask straights = findStraights(present))
        return makeHandValue(HandClass::Straight, getHighest(straights));

    // The ranks held at least twice, at least three times and four times.
    const RankMask pairs = (clubs & diamonds) | (hearts & spades) | ((clubs | diamonds) & (hearts | spades));
    const RankMask trips = (clubs & diamonds & (hearts | spades)) | (hearts & spades & (clubs | diamonds));
    const RankMask quads = clubs & diamonds & hearts & spades;
    const bool severalPairs = withoutLowest(pairs) != 0;

    if (quads != 0)
        return valueFourOfAKind(present, quads);
    if (trips != 0)
        return severalPairs ? valueFullHouse(pairs, trips) : valueThreeOfAKind(present, trips, cardCount);
    if (pairs != 0)
        return severalPairs ? valueTwoPair(present, pairs) : valuePair(present, pairs, cardCount);
    return makeHandValue(HandClass::HighCard, kTopRanks[present]);
}
