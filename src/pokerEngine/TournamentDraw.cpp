/*
 * Fills the bracket in the career record before the final is played. The entrants are seated for
 * the quarter-finals, then each later round is filled from the one before it, so the rounds must
 * be drawn in order. All rounds are views into the one bracket array, and the writes go straight
 * to the record.
 */
#include "TournamentDraw.h"

#include "CRandGen.h"
#include "CareerRecord.h"

#include <span>
#include <utility>

namespace {

using Round = std::span<int32_t>;

constexpr int kEntrantCount = getFirstBracketSeat(FinalProgress::SemiFinal);
constexpr int kSeatsPerMatch = 2;

// The guest sits in the half of the bracket that the player is not in, and so never meets the player.
void seatEntrants(Round seats, CRandGen& random) {
    constexpr int kHalf = kEntrantCount / 2;
    const int guestSeat = kHalf + random.nextInt(kHalf);

    seats[0] = kPlayerEntrant;
    int32_t nextOpponent = 0;
    for (int seat = 1; seat < kEntrantCount; ++seat)
        seats[seat] = seat == guestSeat ? kGuestEntrant : nextOpponent++;

    // Seat 0 is never picked, so the player stays first. A swap that touches the guest's seat is
    // skipped, which keeps the guest in the second half.
    for (int seat = 1; seat < kEntrantCount; ++seat) {
        const int other = 1 + random.nextInt(kEntrantCount - 1);
        if (seat != guestSeat && other != guestSeat)
            std::swap(seats[seat], seats[other]);
    }
}

// The guest loses from either seat, and only a match without the guest is left to chance.
int32_t drawWinner(Round match, CRandGen& random) {
    if (match[0] == kGuestEntrant)
        return match[1];
    if (match[1] == kGuestEntrant)
        return match[0];
    return match[random.nextInt(kSeatsPerMatch)];
}

/// Fills the round after `seats` with the player and the winners of the other matches.
void playRound(Round seats, Round next, CRandGen& random) {
    next[0] = kPlayerEntrant;
    // Match 0 is the player's own and is not drawn. Match 1 takes seats 2 and 3.
    for (size_t match = 1; match < next.size(); ++match)
        next[match] = drawWinner(seats.subspan(match * kSeatsPerMatch, kSeatsPerMatch), random);
}

Round getRound(CareerRecord& career, FinalProgress round) {
    return Round(career.bracket).subspan(getFirstBracketSeat(round), kEntrantCount >> toInt(round));
}

} // namespace

void drawTournament(CareerRecord& career, CRandGen& random) {
    const Round quarterFinals = getRound(career, FinalProgress::QuarterFinal);
    const Round semiFinals = getRound(career, FinalProgress::SemiFinal);
    seatEntrants(quarterFinals, random);
    playRound(quarterFinals, semiFinals, random);
    playRound(semiFinals, getRound(career, FinalProgress::Final), random);

    const uint32_t guest = random.nextInt(kGuestCount);
    // One draw serves both ids, so the panel and the caption name the same guest.
    career.guestPanelNameId = kFirstGuestPanelNameId + guest;
    career.guestCaptionNameId = kFirstGuestCaptionNameId + guest;
}
