/*
 * Estimates how many unseen cards would improve a hand, as a sum of weights and not a plain count.
 * The board is first condensed into a count for each rank, the highest rank and a repeated rank.
 * The pair, flush and straight estimates are then made independently and added, so a card that
 * helps in two ways counts in both. Nothing is kept between calls.
 */
#include "DrawPotential.h"

#include <algorithm>
#include <array>

namespace {

// Dividing a weight by this gives cards: 2763 is about 2.7 cards and 1842 about 1.8.
constexpr int32_t kWholeOut = 1024;

constexpr int32_t kSetOutsPerBoardCard = 2763;
constexpr int32_t kPocketPairOuts = 2026;
constexpr int32_t kOverpairOutsPerBoardCard = 768;
constexpr int32_t kOvercardOuts = 2763;
constexpr int32_t kSecondPairOuts = 2916;
constexpr int32_t kUndercardOuts = 1842;
constexpr int32_t kTripsOuts = 1944;
constexpr int32_t kFullHouseOutsPerBoardCard = 2916;

constexpr int kFlushDrawLength = kHandSize - 1;
constexpr int32_t kFlushOutCount = Card::kRankCount - kFlushDrawLength;

constexpr int32_t kOneCardStraightOuts = 2864;
constexpr int32_t kTwoCardStraightOuts = 4 * kWholeOut;

struct Board {
    explicit Board(CardSpan dealt) : cards(dealt), size(static_cast<int>(cards.size())) {
        for (const CardIndex card : cards) {
            const int rank = Card::getRank(card);
            if (++rankCounts[rank] > 1)
                pairedRank = rank;
            topRank = std::max(topRank, rank);
        }
    }

    bool has(int rank) const { return rankCounts[rank] > 0; }
    bool isPaired() const { return pairedRank != Card::kNone; }
    auto countSuit(int suit) const {
        return std::count_if(cards.begin(), cards.end(),
                             [suit](CardIndex card) { return Card::getSuit(card) == suit; });
    }

    // Must stay ahead of size, which is initialized from it: members are set up in order of
    // declaration.
    CardSpan cards;
    int size;
    std::array<int, Card::kRankCount> rankCounts{};
    int topRank = 0;
    int pairedRank = Card::kNone; ///< Of the last card that repeated a rank.
};

int32_t countPocketPairOuts(int rank, const Board& board) {
    if (board.has(rank))
        return board.isPaired() ? 0 : kSetOutsPerBoardCard * (board.size - 1);
    const bool isOverpair = rank > board.topRank && !board.isPaired();
    return kPocketPairOuts + (isOverpair ? kOverpairOutsPerBoardCard * board.size : 0);
}

int32_t countHoleCardOuts(int rank, int otherRank, const Board& board) {
    if (rank > board.topRank)
        return kOvercardOuts;
    if (rank < board.topRank && !board.has(rank))
        return otherRank < board.topRank && board.has(otherRank) ? kSecondPairOuts : kUndercardOuts;
    if (board.rankCounts[rank] == 1 && board.pairedRank < rank)
        return kTripsOuts;
    if (board.rankCounts[rank] == 2 && board.pairedRank == rank)
        return kFullHouseOutsPerBoardCard * (board.size - 2);
    return 0;
}

int32_t countPairOuts(int first, int second, const Board& board) {
    if (first == second)
        return countPocketPairOuts(first, board);
    // With king and seven on a board of ace, seven and deuce, the king gives 2916 because the
    // seven is paired below the top rank, and the seven gives 1944: 4860 together.
    return countHoleCardOuts(first, second, board) + countHoleCardOuts(second, first, board);
}

int32_t countFlushOuts(CardSpan hole, const Board& board) {
    const int firstSuit = Card::getSuit(hole[0]);
    if (firstSuit == Card::getSuit(hole[1]))
        return board.countSuit(firstSuit) + kHoleCardCount == kFlushDrawLength ? kFlushOutCount * kWholeOut
                                                                               : 0;

    // A flush made with one card is worth from half an out up, by that card's rank.
    constexpr int32_t kHalfOut = kWholeOut / 2;
    int32_t outs = 0;
    for (const CardIndex card : hole) {
        // With three board cards of its suit, a deuce (rank 0) gives 9 * 512 = 4608 and an ace
        // (rank 12) gives 9 * (512 + 472) = 8856.
        if (board.countSuit(Card::getSuit(card)) + 1 == kFlushDrawLength)
            outs += kFlushOutCount * (kHalfOut + kHalfOut * Card::getRank(card) / Card::kRankCount);
    }
    return outs;
}

/// Consecutive ranks, and how many of them only the hole cards supply.
struct Stretch {
    void extend(bool fromHole) {
        ++length;
        holeCards += fromHole ? 1 : 0;
    }

    int length = 0;
    int holeCards = 0;
};

int32_t countSegmentOuts(Stretch segment) {
    // Without a hole card in it, the straight would lie on the board for both players, so it
    // counts nothing.
    if (segment.length < kHandSize || segment.holeCards == 0)
        return 0;
    return segment.holeCards == 1 ? kOneCardStraightOuts : kTwoCardStraightOuts;
}

// A run is unbroken. A segment is a run, one missing rank and the next run: a straight, should that rank
// come.
int32_t countStraightOuts(int first, int second, const Board& board) {
    Stretch segment;
    Stretch run;
    // The ace is entered here as the rank below the deuce. When held it opens the first run; when
    // missing it is itself the gap in the first segment.
    if (board.has(Card::kAce))
        run.extend(false);
    else if (first == Card::kAce || second == Card::kAce)
        run.extend(true);
    else
        segment.extend(false);

    int32_t outs = 0;
    for (int rank = 0; rank < Card::kRankCount; ++rank) {
        if (board.has(rank) || rank == first || rank == second) {
            segment.extend(!board.has(rank));
            run.extend(!board.has(rank));
            continue;
        }
        // With six and seven on a board of eight, nine and deuce, the missing ten closes the
        // segment from five to nine for 4096, and the missing jack closes the one from six to ten
        // for another 4096.
        outs += countSegmentOuts(segment);
        segment = run;
        if (rank != Card::kAce)
            segment.extend(false);
        run = {};
    }
    return outs + countSegmentOuts(segment);
}

} // namespace

int32_t countWeightedOuts(CardSpan cards) {
    const CardSpan hole = cards.first(kHoleCardCount);
    const Board board(cards.subspan(kHoleCardCount));
    const int first = Card::getRank(hole[0]);
    const int second = Card::getRank(hole[1]);
    return countPairOuts(first, second, board) + countFlushOuts(hole, board) +
           countStraightOuts(first, second, board);
}
