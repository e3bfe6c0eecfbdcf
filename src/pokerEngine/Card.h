#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// A card: rank + 13 x suit. Ranks run from the deuce to the ace; suits are clubs, diamonds, hearts, spades.
using CardIndex = int32_t;
using CardSpan = std::span<const CardIndex>;

/// The card encoding. An operation that is given something out of range answers kNone, or '?'.
class Card {
public:
    static constexpr int32_t kNone = -1;
    static constexpr int kRankCount = 13;
    static constexpr int kSuitCount = 4;
    static constexpr int kCount = kRankCount * kSuitCount;
    static constexpr int kAce = kRankCount - 1;

    Card() = delete;

    static constexpr bool isValid(CardIndex card) { return card >= 0 && card < kCount; }
    static constexpr bool isValidRank(int rank) { return rank >= 0 && rank < kRankCount; }
    static constexpr bool isValidSuit(int suit) { return suit >= 0 && suit < kSuitCount; }

    static constexpr int getRank(CardIndex card) { return isValid(card) ? card % kRankCount : kNone; }
    static constexpr int getSuit(CardIndex card) { return isValid(card) ? card / kRankCount : kNone; }
    static constexpr CardIndex make(int rank, int suit) {
        return isValidRank(rank) && isValidSuit(suit) ? rank + kRankCount * suit : kNone;
    }

    static constexpr char getRankChar(int rank) { return isValidRank(rank) ? kRankChars[rank] : '?'; }
    static constexpr char getSuitChar(int suit) { return isValidSuit(suit) ? kSuitChars[suit] : '?'; }

private:
    static constexpr std::string_view kRankChars = "23456789TJQKA";
    static constexpr std::string_view kSuitChars = "cdhs";
};

inline constexpr int kHoleCardCount = 2;
inline constexpr int kFlopCardCount = 3;
inline constexpr int kTurnCardCount = 4;  ///< On the table once the turn is dealt.
inline constexpr int kBoardCardCount = 5; ///< On the table once the river is dealt.
/// A poker hand is the best five of at most seven cards.
inline constexpr int kHandSize = 5;
inline constexpr int kMaxHandCards = kHoleCardCount + kBoardCardCount;
