/*
 * Plays random matches between the computer and a human, and holds the engine to a second account
 * of chips, limits and hand values. A match is a loop of hands, and a hand deals, makes turns
 * until it is over, then settles by fold or by the reference evaluator. The stakes start anew with
 * the hand, the record of bets with the betting round. Whatever a turn is judged by is read before
 * the dealer steps, because the step changes it. Equal seeds must give equal logs.
 */
#include "HeadlessGame.h"
#include "ReferenceEvaluator.h"
#include "ScriptedDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kHandsPerPairing = 100;
#else
constexpr int kHandsPerPairing = 1400; // Over all types, levels and opponents: 100,800 hands or more.
#endif

/// Plays whole matches between the computer and a human who does anything legal. It keeps its own account of
/// the chips and of the limits, and holds the engine to it.
class Referee : public HeadlessGame {
public:
    // One seed feeds both the engine's generator and the human's whims, so the whole match follows
    // from it.
    explicit Referee(uint32_t seed) : HeadlessGame(seed), m_whim(seed) {}

    /// Gives the number of hands that the match took.
    int playWholeMatch(GameType type, int32_t level, int32_t opponent) {
        startMatch(type, level);
        engine.aiPlayer.setOpponent(opponent);
        engine.aiPlayer.setDifficulty(std::min(level, AIPlayer::kDifficultyCount - 1));
        // The flag flips before the first hand, so a new Referee bets any amount in its first
        // match and keeps to the amount step in its second.
        m_betsAnyAmount = !m_betsAnyAmount;
        while (!dealer.isAnyoneBusted() && !testing::Test::HasFailure())
            playHand();
        if (!testing::Test::HasFailure()) {
            // The winner is known only once the engine has called endMatch, so this state runs
            // before matchWinner is read. That seat must then hold both buy-ins.
            dealer.runState(DealerState::EndGame);
            EXPECT_EQ(dealer.getPlayer(matchWinner).getBankroll(), 2 * structure.getBuyIn());
        }
        return dealer.getHandNumber();
    }

private:
    struct Range {
        int32_t least;
        int32_t most;
    };

    void playHand() {
        const PokerPlayer& human = dealer.getHuman();
        const PokerPlayer& computer = dealer.getComputer();
        // Read before deal(), which already takes the blinds.
        const int32_t humanBefore = human.getBankroll();
        const int32_t computerBefore = computer.getBankroll();

        deal();
        // A stack below its blind posts what it has: 15 chips against a blind of 40 make a stake
        // of 15.
        m_humanStake = std::min(humanBefore, getBlind(human));
        m_computerStake = std::min(computerBefore, getBlind(computer));
        m_round = BettingRound::None;
        while (!isHandOver() && !testing::Test::HasFailure())
            playTurn();

        // Only the matched part changes hands. With 500 staked against an all-in of 300, 300 are
        // won and 200 go back. Equal hands give 0.
        const int32_t gain = judgeHand() * std::min(m_humanStake, m_computerStake);
        EXPECT_EQ(human.getBankroll(), humanBefore + gain);
        EXPECT_EQ(computer.getBankroll(), computerBefore - gain);
    }

    int32_t getBlind(const PokerPlayer& seat) const {
        return seat.hasButton() ? structure.getSmallBlind() : structure.getBigBlind();
    }

    /// 1 when the human wins, -1 when the computer does.
    int judgeHand() const {
        if (dealer.getHandStatus() == HandStatus::Folded)
            return dealer.getHuman().isFolded() ? -1 : 1;
        const HandValue human = reference::evaluate(dealer.getHuman().getCardsWithBoard(kBoardCardCount));
        const HandValue computer =
            reference::evaluate(dealer.getComputer().getCardsWithBoard(kBoardCardCount));
        return (human > computer) - (human < computer);
    }

    void playTurn() {
        if (m_round != engine.betting.getBettingRound()) {
            m_round = engine.betting.getBettingRound();
            // The big blind counts as the first bet before the flop, which leaves three raises
            // under the limit of four.
            m_betsInRound = m_round == BettingRound::PreFlop ? 1 : 0;
            m_lastRise = 0;
        }
        const PokerPlayer& seat = dealer.getActingPlayer();
        const int32_t bankrollBefore = seat.getBankroll();
        const int32_t facing = seat.getOpponent().getAccumulatedBet();
        const Range legal = getLegalTotals(seat);
        const ActionList allowed = seat.getAllowedActions();

        if (seat.isHuman())
            chooseForHuman();
        dealer.step();

        (seat.isHuman() ? m_humanStake : m_computerStake) += bankrollBefore - seat.getBankroll();
        // Compared before advance(), which may settle the hand and empty the pot.
        EXPECT_EQ(engine.table.getPotWithBets(), m_humanStake + m_computerStake);
        EXPECT_GE(seat.getBankroll(), 0);
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), seat.getLastAction()), allowed.end());
        if (seat.getLastAction() == ActionCode::Bet || seat.getLastAction() == ActionCode::Raise)
            judgeRise(seat, facing, legal);
        advance();
    }

    // Gives the range for the seat's whole bet in this round, not for the chips it adds.
    Range getLegalTotals(const PokerPlayer& seat) const {
        const int32_t facing = seat.getOpponent().getAccumulatedBet();
        const int32_t bigBlind = structure.getBigBlind();
        if (structure.getGameType() == GameType::Limit) {
            const int32_t total = facing + (m_round >= BettingRound::Turn ? 2 * bigBlind : bigBlind);
            return {total, total};
        }
        // A rise must be at least as large as the one before: after a bet of 120 with a big blind
        // of 40, the least total is 240.
        const int32_t least = facing + std::max(bigBlind, m_lastRise);
        if (structure.getGameType() == GameType::NoLimit)
            return {least, seat.getBankroll() + seat.getAccumulatedBet()};
        // The pot limit counts the call first. With blinds of 20 and 40, the small blind faces 40,
        // the pot is 60 and the call 20, so the most is 120.
        return {least, facing + m_humanStake + m_computerStake + facing - seat.getAccumulatedBet()};
    }

    void judgeRise(const PokerPlayer& seat, int32_t facing, Range legal) {
        const int32_t total = seat.getAccumulatedBet();
        // An all-in may fall short of the least rise but must still exceed the bet it faces.
        EXPECT_GE(total, seat.isAllIn() ? facing + 1 : legal.least);
        EXPECT_LE(total, legal.most);
        m_lastRise = total - facing;
        EXPECT_TRUE(++m_betsInRound <= 4 || structure.getGameType() != GameType::Limit);
    }

    void chooseForHuman() {
        const ActionCode action = menu[m_whim() % menu.size()];
        engine.pendingAction.setAction(action);
        const BettingState& limits = engine.betting;
        if (action == ActionCode::Bet) {
            const int32_t amount = pickAmount({limits.getBetUnit(), limits.getMaxBet()});
            engine.pendingAction.setAmount(std::min(amount, dealer.getHuman().getBankroll()));
        } else if (action == ActionCode::Raise) {
            engine.pendingAction.setAmount(pickAmount({limits.getMinRaise(), limits.getMaxRaise()}));
        } else if (action == ActionCode::Call) {
            engine.pendingAction.setAmount(0);
        }
    }

    /// Mostly modest, so that matches last and stacks dwindle to less than a blind.
    int32_t pickAmount(Range range) {
        if (range.least >= range.most || m_whim() % 16 == 0)
            return range.most;
        const int32_t step = m_betsAnyAmount ? 1 : engine.betting.getAmountStep();
        const auto extra = static_cast<int32_t>(m_whim() % (3 * structure.getBigBlind()));
        // The division drops what is no full step: an extra of 57 with a step of 20 adds 40.
        return std::min(range.most, range.least + extra / step * step);
    }

    std::mt19937 m_whim;
    bool m_betsAnyAmount = false; ///< Every other match, so that odd stacks come about.
    int32_t m_humanStake = 0;
    int32_t m_computerStake = 0;
    BettingRound m_round = BettingRound::None;
    int m_betsInRound = 0;
    int32_t m_lastRise = 0;
};

class Matches : public testing::TestWithParam<GameType> {};

TEST_P(Matches, KeepToTheRulesUntilOneSeatHasEveryChip) {
    for (int32_t level = 0; level < kLevelCount; ++level) {
        for (int32_t opponent = 0; opponent < kOpponentCount; ++opponent) {
            Referee referee(level * kOpponentCount + opponent);
            // The same referee plays on, so its generators continue and the matches differ. The
            // last match may run past the count.
            for (int hands = 0; hands < kHandsPerPairing;) {
                hands += referee.playWholeMatch(GetParam(), level, opponent);
                ASSERT_FALSE(HasFailure())
                    << "level " << level << ", opponent " << opponent << ", hand " << hands;
            }
        }
    }
}

TEST_P(Matches, ReplayExactlyFromTheirSeed) {
    const auto logMatch = [](uint32_t seed) {
        const host::scripted::DebugCapture log;
        Referee(seed).playWholeMatch(GetParam(), 0, 0);
        return log.lines;
    };
    EXPECT_TRUE(logMatch(7) == logMatch(7));
    // A log that missed the play would pass the first check but not this one.
    EXPECT_FALSE(logMatch(7) == logMatch(8));
}

INSTANTIATE_TEST_SUITE_P(EveryType, Matches,
                         testing::Values(GameType::Limit, GameType::NoLimit, GameType::PotLimit));

} // namespace
