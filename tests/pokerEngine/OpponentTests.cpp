/*
 * Checks how the computer chooses actions and amounts, how losses and wins move its tilt, and how
 * it shows what it does. The fixture is itself a headless game, so the tests deal, play moves and
 * read what the engine reported directly. Choices are tested by setting the hand's strength and
 * then seeding the generator so that the next draw is known. Tests of limits use neighbouring
 * values, one on either side, and many expected numbers rest on the chips already paid, so the
 * order of moves matters.
 */
#include "HeadlessGame.h"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

namespace {

using testing::ElementsAre;
using enum ActionCode;

// Four betting situations: no bet yet, a bet that may be raised, the big blind's option after a
// call, and a bet that may only be called or folded to.
constexpr std::array kOpening = {Bet, Check, Fold};
constexpr std::array kFacingABet = {Raise, Call, Fold};
constexpr std::array kOption = {Raise, Check, Fold};
constexpr std::array kCapped = {Call, Fold};

/// Opponents that play in the styles 0, 1 and 2.
constexpr std::array kOpponentByStyle = {3, 2, 4};

class Opponent : public testing::Test, public HeadlessGame {
protected:
    Opponent() { startMatch(GameType::NoLimit); }

    /// Makes the next draw below 100 give this value.
    void arrangeDraw(uint32_t value) {
        // Seeds are tried from 0 upwards until each of the hundred values has one. emplace keeps
        // the first seed found for a value, and the static table is built once. It relies on
        // CRandGen giving the same first number as std::mt19937.
        static const auto kSeeds = [] {
            std::map<uint32_t, uint32_t> seeds;
            for (uint32_t seed = 0; seeds.size() < 100; ++seed)
                seeds.emplace(std::mt19937(seed)() % 100, seed);
            return seeds;
        }();
        // Only the first draw after this is arranged. Anything that draws before the choice under
        // test would use it up.
        random.seed(kSeeds.at(value));
    }

    /// What the computer makes of each of the hundred draws, as runs such as "30 FOLD, 70 CALL".
    std::string chooseForEveryDraw(int32_t strength, ActionList allowed) {
        dealer.getComputer().setPreflopStrength(strength);
        std::vector<std::pair<ActionCode, int>> runs;
        for (uint32_t draw = 0; draw < 100; ++draw) {
            arrangeDraw(draw);
            const ActionCode choice = ai.chooseAction(false, allowed);
            // Only neighbouring draws are joined, so an action chosen in two separate ranges would
            // show up twice in the text.
            if (runs.empty() || runs.back().first != choice)
                runs.emplace_back(choice, 0);
            ++runs.back().second;
        }
        std::string text;
        for (const auto& [choice, count] : runs)
            text +=
                (text.empty() ? "" : ", ") + std::to_string(count) + " " + PokerUtil::getActionName(choice);
        return text;
    }

    // Gathers the distinct amounts in rising order. An amount drawn one time in ten would be
    // missing from 200 tries less than once in a billion.
    std::set<int32_t> chooseAmounts(int32_t strength, int32_t minimum, int32_t maximum) {
        dealer.getComputer().setPreflopStrength(strength);
        std::set<int32_t> amounts;
        for (int i = 0; i < 200; ++i)
            amounts.insert(ai.chooseAmount(minimum, maximum));
        return amounts;
    }

    // The button calls and the big blind checks, then both check on the flop, the turn and the
    // river: eight moves.
    void checkDown() { play({kCall, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck}); }

    /// A hand in which one seat folds before the flop.
    void foldEarly(PlayerType seat) {
        deal();
        // When the other seat acts first, its call passes the turn to the seat that is to fold.
        if (dealer.getActingPlayer().getType() != seat)
            play({kCall});
        play({kFold});
    }

    AIPlayer& ai = engine.aiPlayer;
};

// Draws run from fold upwards: "30 FOLD, 60 CALL, 10 RAISE" means 0 to 29, 30 to 89 and 90 to 99.
// Where an action is not allowed, its draws go to a neighbour, so the same hand gives 90 checks
// and 10 raises with the option, and 30 folds and 70 calls when capped. Strengths 25 and 26, and
// tilts 99 and 100, lie on either side of a change.
TEST_F(Opponent, DrawsByStyleAndMood) {
    constexpr int32_t kAhead = 26;
    constexpr int32_t kBehind = 25;
    const struct {
        int32_t strength;
        int32_t tilt;
        ActionList allowed;
        std::array<const char*, 3> byStyle;
    } cases[] = {
        {kAhead, 99, kOpening, {"100 BET", "100 BET", "100 BET"}},
        {kAhead, 0, kFacingABet, {"20 CALL, 80 RAISE", "20 CALL, 80 RAISE", "10 CALL, 90 RAISE"}},
        {kBehind, 0, kOpening, {"70 CHECK, 30 BET", "30 CHECK, 70 BET", "30 CHECK, 70 BET"}},
        {kBehind,
         0,
         kFacingABet,
         {"30 FOLD, 60 CALL, 10 RAISE", "10 FOLD, 65 CALL, 25 RAISE", "10 FOLD, 75 CALL, 15 RAISE"}},
        {kBehind, 0, kOption, {"90 CHECK, 10 RAISE", "75 CHECK, 25 RAISE", "85 CHECK, 15 RAISE"}},
        {kBehind, 0, kCapped, {"30 FOLD, 70 CALL", "10 FOLD, 90 CALL", "10 FOLD, 90 CALL"}},
        {kAhead, 100, kOpening, {"70 CHECK, 30 BET", "50 CHECK, 50 BET", "50 CHECK, 50 BET"}},
        {kAhead, 100, kFacingABet, {"10 FOLD, 90 CALL", "10 FOLD, 90 CALL", "10 FOLD, 90 CALL"}},
    };
    deal();
    play({kCall}); // With nothing to call, the stack needs no protection.
    for (const auto& turn : cases) {
        tilt = turn.tilt;
        for (size_t style = 0; style < turn.byStyle.size(); ++style) {
            ai.setOpponent(kOpponentByStyle[style]);
            EXPECT_EQ(chooseForEveryDraw(turn.strength, turn.allowed), turn.byStyle[style]) << style;
        }
    }
    EXPECT_EQ(ai.chooseAction(true, kOpening), None) << "there is no flop to judge";
}

TEST_F(Opponent, FoldsRatherThanRiskItsStack) {
    // Set before the deal, so that the big blind of 40 leaves 1000 behind and the raise to 540
    // asks for 500 of them.
    leaveStack(dealer.getComputer(), 1040);
    deal();
    play({raiseTo(540)}); // Half of what it has behind.
    EXPECT_EQ(chooseForEveryDraw(44, kCapped), "100 FOLD");
    EXPECT_EQ(chooseForEveryDraw(45, kCapped), "100 CALL");

    tilt = kFullTilt;
    EXPECT_EQ(chooseForEveryDraw(44, kCapped), "10 FOLD, 90 CALL");
    // Only the state is changed and no cards are played. On the river even full tilt does not lift
    // the protection of the stack.
    dealer.setState(DealerState::RunRiverBetting);
    EXPECT_EQ(chooseForEveryDraw(44, kCapped), "100 FOLD");

    // This leaves 280, exactly seven big blinds, which is still protected. One chip less is not.
    dealer.getComputer().pay(1000 - 7 * 40);
    EXPECT_EQ(chooseForEveryDraw(44, kCapped), "100 FOLD");
    dealer.getComputer().pay(1);
    EXPECT_EQ(chooseForEveryDraw(44, kCapped), "10 FOLD, 90 CALL");
}

TEST_F(Opponent, NeverFoldsAFairHandToATinyBet) {
    deal();
    play({raiseTo(1040), kCall, kCheck, bet(40)}); // 40 into 2160 is 18/1024.
    tilt = kFullTilt;
    EXPECT_EQ(chooseForEveryDraw(41, kCapped), "100 CALL");
    EXPECT_EQ(chooseForEveryDraw(40, kCapped), "10 FOLD, 90 CALL");
    // The pot after a call is now 2155, and 40 * 1024 / 2155 gives 19 where it gave 18, so the bet
    // no longer counts as tiny.
    engine.table.removeFromPot(5);
    EXPECT_EQ(chooseForEveryDraw(41, kCapped), "10 FOLD, 90 CALL");
}

TEST_F(Opponent, SizesItsBetsByItsHoleCardsAndThePot) {
    deal();
    play({raiseTo(250), kCall});
    // The pot is 500. Strength 75 still gets a small bet, 76 just under half the pot, and 91 the
    // whole pot unless the maximum is lower. When the maximum is below the minimum, the minimum
    // wins.
    EXPECT_THAT(chooseAmounts(75, 40, 1250), ElementsAre(120, 160));
    EXPECT_THAT(chooseAmounts(76, 40, 1250), ElementsAre(240));
    EXPECT_THAT(chooseAmounts(91, 40, 1250), ElementsAre(500));
    EXPECT_THAT(chooseAmounts(91, 40, 300), ElementsAre(300));
    EXPECT_THAT(chooseAmounts(10, 200, 100), ElementsAre(200));

    dealer.getComputer().pay(850); // Ten big blinds are left, so that it sometimes bets them all.
    EXPECT_THAT(chooseAmounts(10, 40, 400), ElementsAre(120, 160, 400));
    // Ten chips are left, less than a big blind, and the bet is all of them.
    dealer.getComputer().pay(390);
    EXPECT_EQ(ai.chooseBetAmount(), 10);
}

TEST_F(Opponent, OnlyAShortStackDrawsForTheMaximumFirst) {
    constexpr int32_t kBigBlind = 40;
    constexpr int32_t kMaximum = 400;
    deal();
    play({raiseTo(60), kCall}); // Four pots are 480.
    PokerPlayer& seat = dealer.getComputer();
    seat.setPreflopStrength(10);
    // The stack goes down from 401 to 400, since pay() can only take chips away.
    for (const int32_t bankroll : {401, 400}) {
        seat.pay(seat.getBankroll() - bankroll);
        // This twin draws in step with the engine, so a draw too many or too few on either side
        // would shift the amounts that follow.
        std::mt19937 twister(bankroll);
        random.seed(bankroll);
        for (int bet = 0; bet < 100; ++bet) {
            // With 401 chips the first condition fails and no draw is made for the maximum. With
            // 400 one is made, and when it falls below 10 the second draw is left out.
            const bool shoves = bankroll <= 10 * kBigBlind && twister() % 100 < 10;
            const auto expected = static_cast<int32_t>(shoves ? kMaximum : kBigBlind * (2 + twister() % 3));
            ASSERT_EQ(ai.chooseAmount(kBigBlind, kMaximum), expected) << bankroll << ", bet " << bet;
        }
    }

    // The pot falls from 120 to 99, and four times that is 396, below the 400 of the stack.
    engine.table.removeFromPot(21); // Ten big blinds are now more than four pots.
    EXPECT_THAT(chooseAmounts(10, kBigBlind, kMaximum), ElementsAre(80, 120, 160));
}

TEST_F(Opponent, ShowsWhatItDoes) {
    using enum OpponentEvent;
    const struct {
        std::vector<Move> before;
        uint32_t draw;
        BetStatus status;
        OpponentEvent event;
        std::vector<std::string> shown;
    } cases[] = {
        {{raiseTo(80)}, 0, BetStatus::ComputerFolded, OpponentFolds, {"FOLD 0", "chips collected"}},
        {{kCall}, 50, BetStatus::ComputerChecked, OpponentChecks, {"CHECK 0"}},
        {{raiseTo(80)}, 50, BetStatus::ComputerCalled, OpponentCallsOrBets, {"CALL 0", "chips call"}},
        {{kCall, kCheck}, 99, BetStatus::ComputerBet, OpponentCallsOrBets, {"BET 40", "chips bet"}},
        {{raiseTo(80)}, 99, BetStatus::ComputerRaised, OpponentRaises, {"RAISE 120", "chips bet"}},
    };
    // In this style with a weak hand, a draw of 0 folds to a bet, 50 takes the middle way and 99
    // bets or raises.
    ai.setOpponent(kOpponentByStyle[0]);
    for (const auto& turn : cases) {
        startMatch(GameType::Limit);
        leaveStack(dealer.getComputer(), 400);
        deal("As Ah", "7c 2d", "Kd 9s 5h");
        for (const Move& move : turn.before)
            play({move});
        // Arranged after the deal and the moves, so that the computer's choice is the one to take
        // the draw.
        arrangeDraw(turn.draw);
        // A single step, so that the status and what was shown are read before the game moves on.
        dealer.step();
        EXPECT_EQ(engine.betting.getRoundFinished(), turn.status);
        EXPECT_EQ(events.back(), turn.event);
        EXPECT_EQ(shown, turn.shown);
        EXPECT_EQ(engine.pendingAction.getState(), PlayerAction::State::Empty);
    }
}

TEST_F(Opponent, TiltsByHowBadlyItLost) {
    // The second hand is one the computer wins: it bets 40 on the flop with aces and the human
    // folds, yet its tilt rises. In the hand lost on the river, aces lead until the last jack
    // makes three of them.
    const struct {
        const char* human;
        const char* computer;
        const char* board;
        std::vector<Move> moves; // None checks the hand down.
        std::array<int32_t, 3> byDifficulty;
        const char* what;
    } cases[] = {
        {"As Ah", "7c 2d", "Kd 9s 5h 4c Jd", {}, {25, 15, 10}, "a small pot"},
        {"7c 2d", "As Ah", "Kd 9s 5h", {kCall, kCheck, bet(40), kFold}, {28, 18, 12}, "aces that win little"},
        {"As Ah", "7c 2d", "Kd 9s 5h 4c Jd", {raiseTo(1500), kCall}, {35, 25, 18}, "a large pot"},
        {"Ks Kh", "9c 9d", "Kd 9s 5h 5c Jd", {}, {80, 50, 40}, "a full house"},
        {"Js Jh", "As Ah", "8d 3s 2h 7c Jd", {}, {100, 70, 60}, "the river"},
        {"7c 2d", "As Ah", "Kd 9s 5h 4c Jd", {}, {0, 0, 0}, "a win"},
    };
    for (const auto& hand : cases) {
        for (int difficulty = 0; difficulty < AIPlayer::kDifficultyCount; ++difficulty) {
            // Seating the players starts each case from full stacks and no tilt, with the human on
            // the button and so first to move. Without it the rises would add up.
            seatPlayers();
            ai.setDifficulty(difficulty);
            deal(hand.human, hand.computer, hand.board);
            if (hand.moves.empty())
                checkDown();
            for (const Move& move : hand.moves)
                play({move});
            EXPECT_EQ(tilt, hand.byDifficulty[difficulty]) << hand.what;
        }
    }
}

TEST_F(Opponent, EveryFifthLossInARowStings) {
    ai.setDifficulty(2);
    std::vector<int32_t> rises;
    for (int hand = 0; hand < 12; ++hand) {
        // Set before each hand, so that what is read afterwards is the rise from that hand alone.
        tilt = hand == 6 ? kFullTilt : 0; // A loss on tilt is not counted.
        foldEarly(PlayerType::Computer);
        rises.push_back(tilt);
    }
    // The first five losses end with a rise of 30. Hand 6 is left out of the run, so hands 5, 7,
    // 8, 9 and 10 make the next five, and the tenth stings again.
    EXPECT_THAT(rises, ElementsAre(10, 10, 10, 10, 30, 10, 100, 10, 10, 10, 30, 10));
}

TEST_F(Opponent, CalmsDownAfterFourWinsOrALargeOne) {
    tilt = kFullTilt;
    for (int hand = 0; hand < 4; ++hand) {
        // Checked before each hand, so that three wins are shown not to be enough.
        EXPECT_EQ(tilt, kFullTilt);
        foldEarly(PlayerType::Human);
    }
    EXPECT_EQ(tilt, 0);

    for (const int32_t stake : {974, 975}) { // 65% of 1500.
        seatPlayers();
        tilt = kFullTilt;
        deal("7c 2d", "As Ah", "Kd 9s 5h 4c Jd");
        // Called and checked down, the raise wins the computer exactly this stake. 974 falls one
        // chip short of a large win.
        play({raiseTo(stake)});
        play({kCall, kCheck, kCheck, kCheck, kCheck, kCheck, kCheck});
        EXPECT_EQ(tilt, stake == 975 ? 0 : kFullTilt);
    }
}

TEST_F(Opponent, CanLearnFromTheHumansCards) {
    deal("As Ah", "7c 2d");
    dealer.getHuman().setEffectiveStrength(80);
    ai.updateOpponentModel();
    EXPECT_EQ(std::pair(ai.getAssumedStrength(false), ai.getAssumedStrength(true)), std::pair(62, 62));
    // What was learned lasts until the players are seated again, which brings back 25 and 45.
    seatPlayers();
    EXPECT_EQ(std::pair(ai.getAssumedStrength(false), ai.getAssumedStrength(true)), std::pair(25, 45));
}

TEST_F(Opponent, HasItsOwnStyleAndLooks) {
    ai.setOpponent(4);
    // Setting no opponent keeps the style that opponent 4 brought.
    ai.setOpponent(kNoOpponent);
    EXPECT_EQ(ai.getStyle(), 2);

    const OpponentInfo info = AIPlayer::getOpponentInfo(3);
    EXPECT_EQ(std::tuple(info.archetype, info.animationId, info.panelNameId, info.captionNameId),
              std::tuple(5, 0x030001E8U, 0x21FF01C4U, 0x21FF01BEU));
}

} // namespace
