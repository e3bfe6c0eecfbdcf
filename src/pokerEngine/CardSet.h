#pragma once

#include "Card.h"
#include "HandValue.h"

#include <array>
#include <cstdint>

/// Up to seven different cards in one machine word, the form in which hands are valued.
///
/// Each suit has a lane of 16 bits: one bit for each rank, and above them the number of its cards.
/// Nothing is checked here; HandEvaluator does that.
class CardSet {
public:
    constexpr CardSet() = default;

    /// The set and a card that it does not contain.
    CardSet with(CardIndex card) const { return CardSet(m_lanes + kCardWords[card]); }
    bool contains(CardIndex card) const { return (m_lanes & kCardWords[card] & kRankBits * kEveryLane) != 0; }
    int countSuit(int suit) const { return static_cast<int>(getLane(suit) >> Card::kRankCount); }

    /// `cardCount` is the size of the set.
    HandValue evaluate(int cardCount) const;

private:
    static constexpr int kLaneWidth = 16;
    static constexpr uint64_t kEveryLane = 0x0001'0001'0001'0001;
    static constexpr uint32_t kCountUnit = 1U << Card::kRankCount;
    static constexpr uint32_t kRankBits = kCountUnit - 1;

    static constexpr auto kCardWords = [] {
        std::array<uint64_t, Card::kCount> words{};
        for (CardIndex card = 0; card < Card::kCount; ++card)
            words[card] = uint64_t{kCountUnit | 1U << Card::getRank(card)}
                          << kLaneWidth * Card::getSuit(card);
        return words;
    }();

    constexpr explicit CardSet(uint64_t lanes) : m_lanes(lanes) {}

    uint32_t getLane(int suit) const { return static_cast<uint16_t>(m_lanes >> kLaneWidth * suit); }
    uint32_t getRanks(int suit) const { return getLane(suit) & kRankBits; }
    uint32_t getFlushRanks() const;

    uint64_t m_lanes = 0;
};
