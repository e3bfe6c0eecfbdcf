/*
 * Creates a career record, restores it from raw bytes, checks it and edits its name and pending
 * chips. Restoring checks nothing, so isValid() has to be asked before numbers from outside are
 * relied on. It passes only if the name and all four groups of fields tested by the helpers are in
 * range.
 */
#include "CareerRecord.h"

#include <algorithm>
#include <initializer_list>

namespace {

template <typename Value>
bool isBelow(Value value, int32_t count) {
    // Restored numbers can be negative, so the lower bound needs its own test.
    return toInt(value) >= 0 && toInt(value) < count;
}

template <typename Values>
bool areBelow(const Values& values, int32_t count) {
    return std::all_of(values.begin(), values.end(), [count](auto value) { return isBelow(value, count); });
}

bool isGuestText(uint32_t id, uint32_t firstId) {
    return id == 0 || (id >= firstId && id < firstId + kGuestCount);
}

bool isProgressValid(const CareerRecord& record) {
    return isPlayable(record.gameType) && isBelow(record.level, kLevelCount) &&
           isBelow(record.highestLevel, kLevelCount) && isBelow(record.finalProgress, kFinalRoundCount) &&
           isBelow(record.lastFinalProgress, kFinalRoundCount);
}

bool areCountsValid(const CareerRecord& record) {
    const auto& byType = record.finalsWonByType;
    // One negative count is enough to fail: 5, 0 and -1 have the minimum -1.
    return std::min({record.bankroll, record.matchesWon, record.matchesWonInARow, record.matchesLost,
                     record.finalsPlayed, record.finalsWon, record.secondPlaces, record.semiFinalsLost,
                     record.showdowns, record.showdownsWon, record.handsFolded, record.handsWon,
                     record.handsWonInARow, record.handsLost, record.handsPlayed, record.bestBankroll,
                     record.busts, *std::min_element(byType.begin(), byType.end())}) >= 0;
}

// A bracket that has not been drawn yet is all zero, and passes.
bool areEntrantsValid(const CareerRecord& record) {
    // The seat after the first of each round must hold an opponent's number; the check of the
    // whole bracket below also admits kGuestEntrant.
    for (const auto round : {FinalProgress::QuarterFinal, FinalProgress::SemiFinal, FinalProgress::Final}) {
        if (!isBelow(record.bracket[getFirstBracketSeat(round) + 1], kOpponentCount))
            return false;
    }
    return areBelow(record.bracket, kGuestEntrant + 1) &&
           isGuestText(record.guestPanelNameId, kFirstGuestPanelNameId) &&
           isGuestText(record.guestCaptionNameId, kFirstGuestCaptionNameId) &&
           (isBelow(record.lastTableOpponent, kOpponentCount) || record.lastTableOpponent == kNoOpponent);
}

bool areChipsValid(const CareerRecord& record) {
    // The count must be tested first, because first() is undefined for a count beyond the array.
    // Entries past the count are not looked at.
    return isBelow(record.pendingChipCount, kSignatureChipCount + 1) &&
           areBelow(std::span(record.pendingChips).first(record.pendingChipCount), kSignatureChipCount);
}

} // namespace

CareerRecord CareerRecord::makeDefault() {
    CareerRecord record;
    record.bankroll = kStartingBankroll;
    record.bestBankroll = kStartingBankroll;
    record.gameType = GameType::NoLimit;
    return record;
}

CareerRecord CareerRecord::fromBytes(std::span<const uint8_t, kSize> bytes) {
    Bytes copy{};
    // std::bit_cast needs an object of the record's own size, not a view, hence the copy.
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return std::bit_cast<CareerRecord>(copy);
}

bool CareerRecord::isValid() const {
    return getPlayerName().size() <= kMaxNameLength && isProgressValid(*this) && areCountsValid(*this) &&
           areEntrantsValid(*this) && areChipsValid(*this);
}

std::u16string_view CareerRecord::getPlayerName() const {
    const std::u16string_view field(playerName.data(), playerName.size());
    // Without a terminator find() gives npos and the whole field is returned. The view points into
    // this record and must not outlive it.
    return field.substr(0, field.find(u'\0'));
}

void CareerRecord::setPlayerName(std::u16string_view name) {
    // Starting from zeros terminates a short name and leaves nothing of a longer old one. Since
    // the old field is untouched until the end, `name` may be a view of it. Text beyond
    // kMaxNameLength is cut off.
    decltype(playerName) field{};
    name.copy(field.data(), kMaxNameLength);
    playerName = field;
}

void CareerRecord::addPendingChip(SignatureChip chip) {
    // A chip that finds the list full is dropped silently.
    if (pendingChipCount < kSignatureChipCount)
        pendingChips[pendingChipCount++] = chip;
}

SignatureChip CareerRecord::takePendingChip() {
    // The last chip added comes out first: after A and B, the calls give B, A and then None.
    return pendingChipCount > 0 ? pendingChips[--pendingChipCount] : SignatureChip::None;
}
