#pragma once

#include "PokerCodes.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// Levels 0 to 2 are the career's tables; the last is the final tournament.
inline constexpr int32_t kLevelCount = 4;
inline constexpr int32_t kFinalLevel = kLevelCount - 1;

inline constexpr int32_t kStartingBankroll = 4500;

/// The computer opponents are numbered from 0. The numbers after them stand for others.
inline constexpr int32_t kOpponentCount = 6;
inline constexpr int32_t kPlayerEntrant = 6;
inline constexpr int32_t kGuestEntrant = 7; ///< Makes up the tournament's numbers, and always loses at once.
inline constexpr int32_t kNoOpponent = 8;

/// The round of the final tournament that the player has reached.
enum class FinalProgress : int32_t { QuarterFinal = 0, SemiFinal = 1, Final = 2 };

inline constexpr int kFinalRoundCount = 3;

/// The bracket's 14 seats, round after round; match m is played by seats 2m and 2m + 1.
inline constexpr int kBracketSeatCount = 14;

/// The first bracket seat of a round. It is the player's, and the next is the player's opponent's.
constexpr int getFirstBracketSeat(FinalProgress round) {
    constexpr std::array<int, kFinalRoundCount> kFirstSeats = {0, 8, 12};
    return kFirstSeats[toInt(round)];
}

/// The guest entrant is one of five, each with two texts: these are the first guest's.
inline constexpr int kGuestCount = 5;
inline constexpr uint32_t kFirstGuestPanelNameId = 0x21FF01C7;
inline constexpr uint32_t kFirstGuestCaptionNameId = 0x21FF01CC;

enum class SignatureChip : int32_t {
    SecondTableWon = 0,
    ThirdTableWon = 1,
    FinalWon = 2,
    FiveHandsInARow = 3,
    EightMatchesInARow = 4,
    FinalWonInEveryType = 5,
    RoyalFlush = 6,
    FifteenFinalsWon = 7,
    Millionaire = 8,
    None = 9,
};

inline constexpr int kSignatureChipCount = 9;

enum class TutorialPage : int32_t { ActionMenu = 0, SecondHand = 1, LaterHands = 2, Tilt = 3, None = 4 };

inline constexpr int kTutorialPageCount = 4;

/// Everything that a career remembers, laid out exactly as the saved game stores it.
struct CareerRecord {
    static constexpr size_t kSize = 256;
    static constexpr size_t kMaxNameLength = 10;

    using Bytes = std::array<uint8_t, kSize>;

    /// The record of a saved game that has just been created or reset: no name and no bracket yet.
    static CareerRecord makeDefault();

    /// Takes the bytes as they are. Ask isValid() before using a record that came from outside.
    static CareerRecord fromBytes(std::span<const uint8_t, kSize> bytes);
    Bytes toBytes() const { return std::bit_cast<Bytes>(*this); }

    /// Whether every value is one that the game can store, and so is safe to index a table with.
    bool isValid() const;

    /// Empty when no name has been set.
    std::u16string_view getPlayerName() const;
    /// Keeps the first kMaxNameLength characters.
    void setPlayerName(std::u16string_view name);

    bool hasChip(SignatureChip chip) const { return chipEarned[toInt(chip)] != 0; }
    /// Queues a chip to be announced after the match; a full queue drops it.
    void addPendingChip(SignatureChip chip);
    /// Takes the chip that was queued last, or gives None.
    SignatureChip takePendingChip();

    bool operator==(const CareerRecord&) const = default;

    std::array<char16_t, kMaxNameLength + 1> playerName{};
    uint16_t reservedAfterName = 0;

    int32_t bankroll = 0;
    GameType gameType = GameType::Limit;
    int32_t level = 0; ///< Of the current match, or else of the last.
    int32_t highestLevel = 0;
    FinalProgress finalProgress = FinalProgress::QuarterFinal;
    FinalProgress lastFinalProgress =
        FinalProgress::QuarterFinal; ///< The round of the match that ended last.

    int32_t matchesWon = 0;
    int32_t matchesWonInARow = 0;
    int32_t matchesLost = 0;
    int32_t finalsPlayed = 0;
    int32_t finalsWon = 0;
    int32_t secondPlaces = 0;
    int32_t semiFinalsLost = 0;

    std::array<int32_t, kGameTypeCount> finalsWonByType{};
    int32_t showdowns = 0;
    int32_t showdownsWon = 0;
    int32_t handsFolded = 0;
    int32_t handsWon = 0;
    int32_t handsWonInARow = 0;
    int32_t handsLost = 0;
    int32_t handsPlayed = 0;
    int32_t bestBankroll = 0;
    int32_t busts = 0;

    std::array<int32_t, kBracketSeatCount> bracket{}; ///< An opponent, kPlayerEntrant or kGuestEntrant.
    uint32_t guestPanelNameId = 0;
    uint32_t guestCaptionNameId = 0; ///< The name that the bracket shows for kGuestEntrant.
    int32_t lastTableOpponent = 0;   ///< An opponent or kNoOpponent.
    std::array<int32_t, 2> reservedStatistics{};

    std::array<uint8_t, kSignatureChipCount> chipEarned{};
    std::array<uint8_t, 3> reservedAfterChips{};
    std::array<SignatureChip, kSignatureChipCount> pendingChips{};
    int32_t pendingChipCount = 0;

    std::array<uint8_t, kTutorialPageCount> tutorialSeen{};
};

static_assert(std::endian::native == std::endian::little, "The record is stored as it lies in memory.");
static_assert(sizeof(CareerRecord) == CareerRecord::kSize);
static_assert(offsetof(CareerRecord, bankroll) == 24);
static_assert(offsetof(CareerRecord, finalProgress) == 40);
static_assert(offsetof(CareerRecord, matchesWon) == 48);
static_assert(offsetof(CareerRecord, finalsWonByType) == 76);
static_assert(offsetof(CareerRecord, bestBankroll) == 116);
static_assert(offsetof(CareerRecord, bracket) == 124);
static_assert(offsetof(CareerRecord, lastTableOpponent) == 188);
static_assert(offsetof(CareerRecord, chipEarned) == 200);
static_assert(offsetof(CareerRecord, pendingChips) == 212);
static_assert(offsetof(CareerRecord, pendingChipCount) == 248);
static_assert(offsetof(CareerRecord, tutorialSeen) == 252);
