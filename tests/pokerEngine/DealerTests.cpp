/*
 * Drives the dealer through whole hands with scripted cards and moves, and checks stacks, allowed
 * actions, events and log lines. A test calls startMatch, may make a seat short with leaveStack,
 * then uses deal and play; deal stops at the first decision, and play feeds its moves to whichever
 * seat has to act, the computer included. In the first hand the human has the button, posts the
 * small blind and acts first before the flop; from the flop on the computer acts first. The last
 * suite checks that calls made out of order stop the program.
 */
#include "HeadlessGame.h"
#include "ScriptedDebug.h"

#include <gmock/gmock.h>

namespace {

using host::scripted::DebugCapture;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum ActionCode;

constexpr std::string_view kAces = "As Ah";
constexpr std::string_view kRags = "7c 2d";
// Pairs neither hand, so the aces win with their pair against king high. The royal board below is
// the best hand for both seats, which forces a tie.
constexpr std::string_view kDryBoard = "Kd 9s 5h 4c Jd";
constexpr std::string_view kRoyalBoard = "Td Jd Qd Kd Ad";

/// Blinds of 20 and 40, and 1500 each.
class Hand : public testing::Test, public HeadlessGame {
protected:
    std::vector<ActionCode> allowed() const {
        const ActionList actions = dealer.getActingPlayer().getAllowedActions();
        return {actions.begin(), actions.end()};
    }
    std::pair<int32_t, int32_t> stacks() const {
        return {dealer.getHuman().getBankroll(), dealer.getComputer().getBankroll()};
    }

    BettingState& betting = engine.betting;
    DebugCapture log;
};

TEST_F(Hand, IsLoggedStepByStep) {
    startMatch(GameType::NoLimit);
    log.lines.clear();
    deal(kAces, kRags);
    play({raiseTo(120), kFold});

    // The six lines up to the deck heading stay. The four after it depend on the shuffle, which
    // StartHand does before deal stacks the scripted cards.
    log.lines.erase(log.lines.begin() + 6, log.lines.begin() + 10); // The shuffled cards.
    EXPECT_THAT(
        log.lines,
        testing::ElementsAreArray({
            "Hand #1",
            "new hand",
            "new bet",
            "new hand",
            "new bet",
            "Deck:",
            "D->EMBER paid small blind $20, accum $20, bankroll $1480",
            "-->AI paid big blind $40, accum $40, bankroll $1460",
            "dealing first hole card to each player...",
            "dealing second hole card to each player...",
            "initializing pre-flop betting round, first action to dealer",
            "action to EMBER is BBLIND $40",
            "EMBER allowed br_preflop actions:",
            "RAISE",
            "CALL",
            "FOLD",
            "D->EMBER wants to raise the bet by $80 to $120, accum $20, bankroll $1480",
            "D->EMBER must first call $20, accum $20, bankroll $1480",
            "D->EMBER managed to call $20 of total call amount $20, accum $40, bankroll $1460",
            "D->EMBER called $20 and raised the bet by $80 from $40 to $120, accum $120, bankroll $1380",
            "D->EMBER last raise by amount recorded as $80, accum $120, bankroll $1380",
            "action switching from EMBER to AI",
            "action to AI is RAISE $120",
            "AI allowed br_preflop actions:",
            "RAISE",
            "CALL",
            "FOLD",
            "-->AI folded, accum $40, bankroll $1460",
            "action switching from AI to EMBER",
            "action to EMBER is FOLD $<no value>",
            "EMBER allowed br_preflop actions:",
            "*** betting round 60 is over",
            "ending pre-flop betting round",
            "*** Determining Hand Winner ***",
            "-->AI [7c] + [2d], accum $0, bankroll $1460",
            "D->EMBER [As] + [Ah], accum $0, bankroll $1380",
            "*** Pot $160\n*** Table Cards []",
            "-->AI folded, accum $0, bankroll $1460",
            "D->EMBER wins $160, accum $0, bankroll $1540",
            "-->AI receives $0, accum $0, bankroll $1460",
        }));
    EXPECT_EQ(dealer.getLastCollected(), 160);
}

TEST_F(Hand, GoesThroughFourRoundsToTheShowdown) {
    startMatch(GameType::NoLimit);
    deal(kAces, kRags, kDryBoard);
    EXPECT_THAT(menu, ElementsAre(Raise, Call, Fold));
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(std::tuple(odds, humanWinChance, opponentWinChance), std::tuple(99, 100, 0));

    // Calling only completes the small blind. The big blind has not acted yet, so the round stays
    // open and it may still raise.
    play({kCall});
    EXPECT_TRUE(dealer.isAIToAct());
    EXPECT_FALSE(menuShown);
    EXPECT_THAT(allowed(), ElementsAre(Raise, Check, Fold));
    play({kCheck});

    EXPECT_EQ(betting.getBettingRound(), BettingRound::Flop);
    EXPECT_TRUE(dealer.isAIToAct());
    play({kCheck});
    EXPECT_THAT(menu, ElementsAre(Bet, Check, Fold));
    // The human checks the flop; the turn goes check, bet 100, call, and the river bet 40, raise
    // to 200, call. Each seat pays 40 + 100 + 200 = 340, so the pot is 680 and the winner ends at
    // 1160 + 680 = 1840.
    play({kCheck, kCheck, bet(100), kCall, bet(40), raiseTo(200), kCall});

    EXPECT_EQ(dealer.getState(), DealerState::HandSettled);
    EXPECT_EQ(dealer.getHandLoser(), PlayerType::Computer);
    EXPECT_EQ(stacks(), std::pair(1840, 1160));
    EXPECT_EQ(std::tuple(bettingRounds, netPotWon, showdownPause, handWonSounds),
              std::tuple(4, 680, 2000, 1));
    EXPECT_THAT(shown, ElementsAre("cards"));
    using enum OpponentEvent;
    // The flop, turn and river give one BoardCardDealt each, though the flop is three cards.
    EXPECT_THAT(events, ElementsAre(HumanCalls, BoardCardDealt, HumanChecks, BoardCardDealt, HumanBets,
                                    BoardCardDealt, HumanRaises, Showdown, HumanWonPot));
    EXPECT_THAT(log.lines,
                IsSupersetOf({"bblind has option to raise after call", "D->EMBER reveals [As] + [Ah]",
                              "initializing turn betting round, first action to non-dealer",
                              "D->EMBER bet $100, accum $100, bankroll $1360",
                              "*** Pot $680\n*** Table Cards [Kd 9s 5h 4c Jd]",
                              "EMBER has winning hand a Pair of Aces", "AI has losing hand King High"}));

    deal();
    EXPECT_TRUE(dealer.getComputer().hasButton());
    EXPECT_EQ(dealer.getHandNumber(), 2);
}

TEST_F(Hand, WaitsForTheHumanAndForTheComputerToBeShown) {
    startMatch(GameType::Limit);
    deal(kRags, kAces);
    engine.pendingAction.setAction(Call);
    // The call is chosen but still lacks its amount, so this step applies nothing.
    dealer.step();
    EXPECT_EQ(betting.getRoundFinished(), BetStatus::AwaitingAction);

    // The amount completes the call but does not set its size: the human adds 20 to the small
    // blind, 40 in all. After that even ten steps do not let the computer act, because the status
    // waits for an acknowledgement, which advance gives in the other tests.
    engine.pendingAction.setAmount(12345);
    for (int step = 0; step < 10; ++step)
        dealer.step();
    EXPECT_EQ(dealer.getHuman().getAccumulatedBet(), 40);
    EXPECT_TRUE(dealer.isAIToAct());
    EXPECT_TRUE(awaitsAcknowledgement(betting.getRoundFinished()));
}

TEST_F(Hand, LimitHasFixedAmountsAndFourBetsARound) {
    startMatch(GameType::Limit);
    deal();
    EXPECT_EQ(std::pair(betting.getMinRaise(), betting.getMaxRaise()), std::pair(80, 80));
    // The big blind counts as the first bet, so three raises reach the limit of four. On the flop
    // a real bet takes its place, and again three raises fit.
    play({raiseTo(80), raiseTo(120), raiseTo(160)});
    EXPECT_THAT(allowed(), ElementsAre(Call, Fold));

    play({kCall});
    EXPECT_EQ(betting.getMaxBet(), 40);
    play({bet(40), raiseTo(80), raiseTo(120), raiseTo(160)});
    EXPECT_THAT(allowed(), ElementsAre(Call, Fold));

    play({kCall, bet(80)});
    // On the turn the unit doubles to 80: over a bet of 80 the one raise possible is to 160.
    EXPECT_EQ(std::tuple(betting.getMinRaise(), betting.getMaxRaise(), betting.getAmountStep()),
              std::tuple(160, 160, 80));
}

TEST_F(Hand, NoLimitRaisesByAtLeastTheLastRaise) {
    startMatch(GameType::NoLimit, 2);
    deal();
    play({raiseTo(400)});
    // Going from 100 to 400 is a raise by 300, so the next one must reach at least 400 + 300 =
    // 700. The ceiling is the whole stack of 5000.
    EXPECT_EQ(std::pair(betting.getRaiseCount(), betting.getLastBetSize()), std::pair(2, 300));
    EXPECT_EQ(dealer.getActionOn(), SeatPosition::NonButton);
    EXPECT_EQ(std::tuple(betting.getMinRaise(), betting.getMaxRaise(), betting.getAmountStep()),
              std::tuple(700, 5000, 50));
    EXPECT_THAT(engine.util.getAmountChoices(), ElementsAre(AllIn, ChooseAmount, Fold));

    play({raiseTo(5000)});
    EXPECT_THAT(allowed(), ElementsAre(Call, Fold));
}

TEST_F(Hand, PotLimitBetsUpToThePot) {
    startMatch(GameType::PotLimit, 2);
    deal();
    play({raiseTo(200), kCall});
    EXPECT_EQ(std::pair(betting.getBetUnit(), betting.getMaxBet()), std::pair(100, 400));
    EXPECT_THAT(engine.util.getAmountChoices(), ElementsAre(Pot, ChooseAmount, Fold));
    // The bet makes the pot 500. A raise counts the call first, which gives 600, and may add that
    // much on top of the 100: 700 in all.
    play({bet(100)});
    EXPECT_EQ(betting.getMaxRaise(), 700);
}

TEST_F(Hand, AStackThatOnlyCoversTheCallCannotRaise) {
    startMatch(GameType::Limit);
    leaveStack(dealer.getComputer(), 80);
    deal();
    EXPECT_THAT(engine.util.getAmountChoices(), ElementsAre(ChooseAmount, Fold));
    // The computer has 40 left after its big blind and needs 40 to call, so nothing remains to
    // raise with.
    play({raiseTo(80)});
    EXPECT_THAT(allowed(), ElementsAre(Call, Fold));
}

TEST_F(Hand, ACallThatGoesAllInTakesTheBigBlindsOptionAway) {
    startMatch(GameType::NoLimit);
    leaveStack(dealer.getHuman(), 40);
    deal(kRags, kAces, kDryBoard);
    // The human pays the last 20 and is all in. Nobody could match a raise by the big blind, so
    // the hand goes straight to the showdown, and the hole cards are shown before the board is
    // dealt.
    play({kCall});
    EXPECT_EQ(stacks(), std::pair(0, 3000));
    using enum OpponentEvent;
    EXPECT_THAT(events, ElementsAre(HumanAllIn, Showdown, BoardCardDealt, BoardCardDealt, BoardCardDealt,
                                    OpponentWonPot));

    dealer.runState(DealerState::EndGame);
    EXPECT_EQ(dealer.getState(), DealerState::GameEnded);
    EXPECT_EQ(matchWinner, PlayerType::Computer);
    EXPECT_EQ(dealer.getMatchLoser(), PlayerType::Human);
    EXPECT_THAT(log.lines, IsSupersetOf({"D->EMBER all in, accum $40, bankroll $0",
                                         "AI has the winning hand a Pair of Aces", "Game Over",
                                         "D->EMBER is busted out!, accum $0, bankroll $0",
                                         "-->AI wins, accum $0, bankroll $3000"}));
}

TEST_F(Hand, AShortCallWinsOnlyWhatItMatched) {
    startMatch(GameType::NoLimit);
    leaveStack(dealer.getComputer(), 100);
    deal(kRags, kAces, kDryBoard);
    // The computer has 60 left behind its blind of 40, so it matches 100 of the 500. The other 400
    // return to the human, who loses 100: 2900 becomes 2800.
    play({raiseTo(500)});
    EXPECT_EQ(engine.util.getCallAmount(), 60);
    play({kCall});
    EXPECT_EQ(dealer.getComputer().getShortfall(), 400);
    EXPECT_EQ(netPotWon, 200);
    EXPECT_EQ(stacks(), std::pair(2800, 200));
}

TEST_F(Hand, ATieGivesEverySeatItsChipsBack) {
    startMatch(GameType::NoLimit);
    leaveStack(dealer.getComputer(), 100);
    deal(kAces, kRags, kRoyalBoard);
    // The human puts in 200 and the computer all of its 100. The tie gives the unmatched 100 back
    // in full, so both seats end where they began.
    play({raiseTo(200), kCall});
    EXPECT_EQ(stacks(), std::pair(2900, 100));
    EXPECT_EQ(dealer.getHandWinner(), PlayerType::None);
    EXPECT_EQ(engine.table.getPot(), 300);
    EXPECT_EQ(std::pair(tilt, handWonSounds), std::pair(0, 0));
    EXPECT_THAT(log.lines, IsSupersetOf({"AI has tying hand a Ace High Straight Flush", "EMBER wins $200"}));

    // Leaves 101, an odd amount: the extra chip goes to the share asked for with true, 51 against
    // 50.
    engine.table.removeFromPot(199);
    EXPECT_EQ(engine.table.getSplitShare(true, 0, false), 51);
    EXPECT_EQ(engine.table.getSplitShare(false, 0, false), 50);
}

TEST_F(Hand, ABlindAllInPlaysForTheSmallerBlindPosted) {
    // At stake is the smaller of the two blinds posted. A computer with 30 posts 30, but the
    // human's small blind is 20, so 20 change hands; a human with 10 can win or lose just 10.
    const struct {
        bool humanIsShort; // The human has the button.
        int32_t chips;
        bool humanWins;
        int32_t humanGains;
    } cases[] = {
        {true, 10, true, 10},  {true, 10, false, -10},  {true, 20, true, 20},  {false, 10, false, -10},
        {false, 10, true, 10}, {false, 20, false, -20}, {false, 30, true, 20}, {false, 30, false, -20},
    };
    for (const auto& hand : cases) {
        startMatch(GameType::Limit);
        leaveStack(hand.humanIsShort ? dealer.getHuman() : dealer.getComputer(), hand.chips);
        const int32_t before = dealer.getHuman().getBankroll();
        deal(hand.humanWins ? kAces : kRags, hand.humanWins ? kRags : kAces, kDryBoard);
        EXPECT_EQ(bettingRounds, 0);
        EXPECT_EQ(stacks(), std::pair(before + hand.humanGains, 3000 - before - hand.humanGains));
    }
    EXPECT_THAT(log.lines, IsSupersetOf({"D->EMBER is all-in after small blind!, accum $10, bankroll $0",
                                         "-->AI is all-in after big blind!, accum $30, bankroll $0"}));
}

TEST_F(Hand, AWholeBigBlindAllInLeavesTheButtonAChoice) {
    startMatch(GameType::NoLimit);
    leaveStack(dealer.getComputer(), 40);
    deal();
    // The computer is all in, but the human has posted 20 of the 40, so a decision is left,
    // without a raise.
    EXPECT_THAT(menu, ElementsAre(Call, Fold));
}

TEST_F(Hand, OddsCombineStrengthAndPotential) {
    startMatch(GameType::Limit);
    deal("7c 2d", "8h 2s", "As Kd 5c");
    // The chances are shares of the summed strengths. With a sum of 0 there is nothing to divide
    // by, and both seats get 50.
    EXPECT_EQ(std::pair(humanWinChance, opponentWinChance), std::pair(50, 50)) << "both strengths are 0";

    deal("Ks Qs", "Ah Ad", "3s 8s 2d");
    play({kCall, kCheck});
    const std::vector<CardIndex> cards = parseCards("Ks Qs 3s 8s 2d");
    const int32_t strength = HandEvaluator::getHandStrength(cards) * 100 >> 10;
    // The draw fills 31 hundredths of the gap between strength and 100, rounded down: a strength
    // of 40 would give 40 + 18 = 58.
    EXPECT_EQ(odds, strength + 31 * (100 - strength) / 100);
    const int32_t aces = dealer.getComputer().getEffectiveStrength();
    EXPECT_EQ(opponentWinChance, aces * 100 / (aces + odds));
    EXPECT_EQ(humanWinChance, 100 - opponentWinChance);
}

TEST_F(Hand, StatesWithoutWorkChangeNothing) {
    startMatch(GameType::Limit);
    std::vector<int32_t> reported;
    // The dealer stays in these states and does no work; those listed in the check below also log
    // a line.
    for (const int32_t state : {-2, -1, 0, 9, 11, 18, 22, 23, 26, 38, 43, 45, 46, 48}) {
        log.lines.clear();
        dealer.runState(static_cast<DealerState>(state));
        EXPECT_EQ(toInt(dealer.getState()), state);
        if (!log.lines.empty()) {
            EXPECT_THAT(log.lines, ElementsAre("Dealer: invalid/unhandled game state: "));
            reported.push_back(state);
        }
    }
    EXPECT_THAT(reported, ElementsAre(-2, 0, 9, 23, 48));
    EXPECT_EQ(dealer.getNextDealState(), DealerState::DealFirstHoleCards);

    deal();
    // RoundOver has the value 8 and is no status that stepBetting can work on, so it logs the
    // number.
    betting.setRoundFinished(BetStatus::RoundOver);
    dealer.stepBetting();
    EXPECT_THAT(log.lines, Contains("invalid betting state: 8"));
}

TEST_F(Hand, ResetEmptiesTheTableForNewPlayers) {
    startMatch(GameType::Limit);
    // Copies from before the deal, still with 1500 each; reset drops the seated players, so
    // references to them would not do.
    const PokerPlayer computer = dealer.getComputer();
    const PokerPlayer human = dealer.getHuman();
    deal();
    play({kCall, kCheck});
    dealer.addElapsedTime(30);
    EXPECT_EQ(dealer.getElapsed(), 30);

    dealer.reset();
    EXPECT_EQ(std::tuple(dealer.getNumPlayers(), dealer.getElapsed(), engine.table.getPot()),
              std::tuple(0, 0, 0));
    EXPECT_FALSE(dealer.isHumanToAct() || dealer.isAIToAct());
    dealer.addPlayerCopy(computer);
    dealer.addPlayerCopy(human);
    EXPECT_EQ(stacks(), std::pair(1500, 1500));
}

TEST_F(Hand, ObjectsDescribeThemselves) {
    EXPECT_THAT(structure.toString(), testing::StartsWith("gameName=Unknown gameType=-1"));
    // The buy-in at level 3 is 10000. The human is left with 20000 - 200 - 100 = 19700 after the
    // small blind, and the computer's 200 all go into the big blind.
    startMatch(GameType::PotLimit, 3);
    leaveStack(dealer.getComputer(), 200);
    deal(kAces, kRags);
    EXPECT_EQ(structure.toString(),
              "gameName=Holdem Pot Limit gameType=2 smallBet=100 bigBet=200 smallBlind=100 "
              "bigBlind=200 buyIn=10000 maxRaises=<no limit>");
    EXPECT_EQ(betting.toString(),
              "BetStatus: roundFinished=0, opponentLastAction=91, raiseCtr=1, bigBlidRaiseOption=1");
    EXPECT_EQ(dealer.getHuman().toString(),
              "player=EMBER type=70 bankroll=19700 accumulatedBet=100 hasButton=1 folded=0 shortfall=0 "
              "lastAction=SBLIND lastActionAmount=100 holeCards=AsAh");

    log.lines.clear();
    dealer.getHuman().logIfAllIn();
    dealer.getComputer().logIfAllIn();
    structure.setupGame(GameType::Limit, 0, false);
    structure.logSummary();
    structure.setupGame(GameType::Unknown, 0, false);
    structure.logSummary();
    EXPECT_THAT(log.lines, ElementsAre("-->AI all in", "Holdem Limit 40 80 buy-in= 1500, max raises = 4",
                                       "Unknown -2 -2 buy-in= -2, max raises = <invalid value>"));

    EXPECT_STREQ(PokerUtil::getActionName(ChooseAmount), "CHOOSE AMT");
    EXPECT_STREQ(PokerUtil::getActionName(AllIn), "NONE");
    EXPECT_STREQ(PokerUtil::getActionName(NotActed), "NONE");
    EXPECT_EQ(PokerUtil::getRoundName(BettingRound::None), "br_none");
    EXPECT_EQ(PokerUtil::getRoundName(static_cast<BettingRound>(64)), "br_invalid(64) ");
    EXPECT_EQ(PokerUtil::getMaxRaisesText(kAmountAllIn), "<all-in>");
}

using HandDeathTest = Hand;

TEST_F(HandDeathTest, StepsOutOfOrderStopTheProgram) {
    // EXPECT_DEATH runs its statement in a child process, so the game here stays as it was and
    // moves on only through the plain calls in between.
    EXPECT_DEATH(dealer.addPlayer("AI", PlayerType::Computer, 1500), "ASSERT FAILED");
    startMatch(GameType::NoLimit);
    EXPECT_DEATH(betting.getBetUnit(), "ASSERT FAILED");
    EXPECT_DEATH(dealer.endGame(), "ASSERT FAILED");
    deal();
    EXPECT_DEATH(engine.pendingAction.setAmount(40), "ASSERT FAILED");
    engine.pendingAction.setAction(Check);
    EXPECT_DEATH(engine.pendingAction.setAction(Fold), "ASSERT FAILED");
    EXPECT_DEATH(dealer.step(), "ASSERT FAILED") << "a check against the big blind";
    EXPECT_DEATH(engine.aiPlayer.setOpponent(kPlayerEntrant), "ASSERT FAILED");
}

} // namespace
