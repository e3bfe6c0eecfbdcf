#pragma once

#include "CareerRecord.h"
#include "DealerState.h"

#include <cstdint>
#include <optional>
#include <string>

class CGameApp;
class GameDriver;

/// Looks at the game after every frame, and touches nothing. It keeps the score, and says when chips are made
/// or lost, a hand or a match is booked wrongly, or the table has stopped.
class Referee {
public:
    /// Far longer than the slowest animation.
    static constexpr uint32_t kPatienceMs = 60 * 1000;

    struct Score {
        uint32_t hands = 0;
        uint32_t matches = 0;
        uint32_t matchesWon = 0;
        uint32_t careerMatches = 0;
        uint32_t finalMatches = 0; ///< Those of the career matches that belong to the final tournament.
    };

    /// Answers what is wrong in one line, or nothing. `playedMs` is the time of the frame if somebody is
    /// trying to get on with the match, and nothing otherwise.
    std::string watch(const GameDriver& game, std::optional<uint32_t> playedMs);
    /// The game was closed, perhaps in the middle of a match.
    void forgetMatch() { m_match.reset(); }

    const Score& getScore() const { return m_score; }

private:
    /// Whatever has changed when a match has got on.
    struct Position {
        int32_t hand = 0;
        DealerState state = DealerState::NoMatch;
        int32_t humanChips = 0;
        int32_t computerChips = 0;

        bool operator==(const Position&) const = default;
    };
    struct Match {
        CareerRecord careerAtStart;
        Position position;
        int32_t handsSettled = 0;
        int32_t potsAwarded = 0; ///< A career counts these, and no split pots.
        bool isOver = false;
    };

    std::string watchMatch(CGameApp& app);
    std::string watchHands(CGameApp& app);
    std::string watchLeaving(CGameApp& app);
    std::string endMatch(CGameApp& app);

    Score m_score;
    std::optional<Match> m_match;
    uint32_t m_stillMs = 0;
};
