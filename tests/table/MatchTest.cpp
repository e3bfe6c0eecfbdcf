/*
 * Plays hands and whole matches through the game screen, with a TablePlayer pressing keys or
 * tapping, and checks chips, results, career records and announcements. Most tests use the Match
 * fixture: sitDown() builds a new table with known cards, the helpers of TableTest wait for a
 * moment in the hand and act for the opponent, and the test then reads the dealer, the display or
 * the table's notes. WholeMatches runs on a LoneTable of its own and leaves the opponent to the
 * game. Two buy-ins of 1500 make 3000 chips, the sum that the bankroll checks rest on.
 */
#include "CFlow.h"
#include "CHandResult.h"
#include "TableTest.h"

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;

namespace {

#ifdef __SANITIZE_ADDRESS__
// Must stay at 4 or more, because the Limit matches below run a quarter of this number and would
// otherwise not run at all.
constexpr int kMatchesInARow = 4;
#else
constexpr int kMatchesInARow = 24;
#endif

class Match : public TableTest {
protected:
    // Each call builds a new CHandResult from the table as it stands, and the returned string is a
    // copy of its own.
    std::u16string getHeadline() { return std::u16string(CHandResult(app()).getHeadline()); }
    CareerRecord& career() { return app().getGameStructure().getCareer(); }

    // Puts in the human's whole stack; waitForResult() then makes the opponent call. With equal
    // stacks one hand decides the match unless the pot is split, so the cards given to sitDown()
    // choose the outcome.
    void shoveAndBeCalled() {
        waitForTurn();
        player->play({Action::Maximum});
        waitForResult();
    }
};

class WholeMatches : public testing::TestWithParam<std::tuple<GameType, TablePlayer::Input>> {};

TEST_P(WholeMatches, EndOneAfterAnotherWithEveryChipAccountedFor) {
    const GameType type = std::get<GameType>(GetParam());
    const auto input = std::get<TablePlayer::Input>(GetParam());
    const bool byKeys = input == TablePlayer::Input::Keys;
    LoneTable table({byKeys ? host::Size{240, 320} : host::Size{320, 240}}, toInt(type) + 1);
    TablePlayer player(table.getGame(), input, TablePlayer::playAtRandom(toInt(type)));
    const Dealer& dealer = table.getDealer();

    // Limit takes many times as many hands.
    for (int match = 0; match < (type == GameType::Limit ? kMatchesInARow / 4 : kMatchesInARow); ++match) {
        // The same table and player go on from match to match, so anything left over from one
        // would reach the next. The remainder goes through the opponents in turn.
        table.start({.type = type, .opponent = match % kOpponentCount});
        table.rig("As Kd 7c 2h", 400);
        bool areChipsIntact = true;
        // Chips are added up only while the player is asked to continue, when the pot has been
        // paid out; during betting some of them are in the pot. One wrong sum keeps the flag false
        // for the rest of the match.
        const auto isOver = [&] {
            if (player.isAskedToContinue())
                areChipsIntact &=
                    dealer.getHuman().getBankroll() + dealer.getComputer().getBankroll() == 3000;
            return !table.getScreen();
        };
        ASSERT_TRUE(table.playUntil(player, isOver, 600)) << "in dealer state " << toInt(dealer.getState());
        EXPECT_TRUE(areChipsIntact);
        EXPECT_EQ(dealer.getPlayer(dealer.getMatchWinner()).getBankroll(), 3000);
        EXPECT_EQ(table.getNotes().results.back(), CGameScreen::kMatchOver);
    }
}

// Three game types with two kinds of input make six tests.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeMatches,
    testing::Combine(testing::Values(GameType::Limit, GameType::NoLimit, GameType::PotLimit),
                     testing::Values(TablePlayer::Input::Keys, TablePlayer::Input::Stylus)));

TEST_F(Match, SurvivesKeysAndTapsAtRandom) {
    // KEY_SELECT is listed twice, so it comes up in a quarter of the draws.
    constexpr KeyCode kKeys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SELECT, KEY_SELECT, KEY_1, KEY_3};
    sitDown({});
    CRandGen random;
    int hands = 0;
    for (int frame = 0; frame < 600 * kMatchesInARow; ++frame) {
        if (!table->getScreen() || random.nextInt(1000) == 0) {
            // The hand number has to be added before start() begins a new match and its count.
            hands += dealer().getHandNumber();
            table->start({.type = static_cast<GameType>(random.nextInt(kGameTypeCount))});
        }
        const KeyCode key = kKeys[random.nextInt(std::size(kKeys))];
        game().keyDown(key);
        game().keyUp(key);
        if (random.nextInt(4) == 0)
            game().stylusUp(random.nextInt(240), random.nextRange(240, 319));
        game().runFrame(random.nextRange(1, 400));
    }
    // Adds the match still running. With 24 matches in a row this asks for more than 120 hands in
    // 14400 frames, so a table that got stuck would fail even without a crash.
    EXPECT_GT(hands + dealer().getHandNumber(), 5 * kMatchesInARow);
}

// The human puts in 1000 against an opponent with 2000, on each board size from none to five
// cards. The split pot of 2000 gives 1000 back to each, so the stacks end as they began, and a
// second payment would show.
TEST_F(Match, AnAllInOnAnyStreetIsDealtOutAndPaidOnce) {
    for (const int boardCount : {0, kFlopCardCount, kTurnCardCount, kBoardCardCount}) {
        SCOPED_TRACE(boardCount);
        sitDown({.cards = kSplit, .humanStack = 1000});
        // Without a figure to wait for, the dealer is done before the showdown pause is.
        app().getFlow().parse({});
        checkDownTo(boardCount);
        player->play({Action::Maximum});
        waitForResult();
        // Runs on past the result, so that a late second payment or a change of state would be
        // seen.
        game().runFor(3000, kLongFrameMs);

        EXPECT_EQ(dealer().getState(), DealerState::HandSettled);
        EXPECT_EQ(display().getTableCards().getCount(), kBoardCardCount);
        EXPECT_EQ(human().getBankroll(), 1000);
        EXPECT_EQ(opponent().getBankroll(), 2000);
        EXPECT_EQ(getHeadline(), text(TEXT_PLAYER_WINS_AMOUNT) + u"$1000");
        EXPECT_EQ(CHandResult(app()).getHandName(), TEXT_SPLIT_POT);
    }
}

TEST_F(Match, AnAllInOnABlindGoesStraightToTheShowdown) {
    // The human posts 20 and the opponent 40. A human with 10 is all in at once and ends with 20,
    // 0 or 10. At 2990 the opponent has only 10, so just 10 changes hands. At 2970 the opponent
    // has 30, but the human loses only the 20 already posted: 2970 - 20 = 2950.
    const struct {
        std::string_view cards;
        int32_t before;
        int32_t after;
    } cases[] = {
        {kHumanWins, 10, 20},     {kOpponentWins, 10, 0},      {kSplit, 10, 10},
        {kHumanWins, 2990, 3000}, {kOpponentWins, 2990, 2980}, {kOpponentWins, 2970, 2950},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.before);
        sitDown({.cards = test.cards, .humanStack = test.before});
        // The human makes no move here, so the hand has to reach its result by itself.
        waitForResult();
        EXPECT_EQ(human().getBankroll(), test.after);
        EXPECT_EQ(opponent().getBankroll(), 2 * kBuyIn - test.after);
    }
}

TEST_F(Match, TheResultNamesTheWinnerItsHandAndItsFiveCards) {
    // Cards are listed as the human's two, the opponent's two, then the board. In the first case
    // the human holds As Qd and plays A Q J 9 7. Read from the river, 3s is 0, Jc, 9d and 7h are
    // 1, 2c is 0, and both hole cards are 1: "0111011". In the straight only one of the two sevens
    // is marked.
    const struct {
        std::string_view cards;
        bool humanWins;
        ResourceId hand;
        const char* winningCards; ///< From the river back to the first hole card.
    } cases[] = {
        {"As Qd 8s 4d 2c 7h 9d Jc 3s", true, TEXT_HAND_HIGH_CARD, "0111011"},
        {kOpponentWins, false, TEXT_HAND_PAIR, "0111011"},
        {"2h 9s Ks Kd 2c 7h 9d Jc 3s", true, TEXT_HAND_TWO_PAIR, "0110111"},
        {"8s Td Ts 8d 2c 7s 9s Js 3s", false, TEXT_HAND_FLUSH, "1111001"},
        {"8s Td Ks Kd 7c 7h 9d Jc 3s", true, TEXT_HAND_STRAIGHT, "0110111"},
        {"Kh 9h As Ad Qh Jh Th 2c 2s", true, TEXT_HAND_STRAIGHT_FLUSH, "0011111"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cards);
        sitDown({.cards = test.cards});
        checkDown();
        const CHandResult result(app());
        const std::u16string opponentWins =
            text(TEXT_OPPONENT_SHORT_NAME_0) + text(TEXT_OPPONENT_WINS_AMOUNT);
        // Both players put in 40 and then check to the end, which makes the $80.
        EXPECT_EQ(getHeadline(), (test.humanWins ? text(TEXT_PLAYER_WINS_AMOUNT) : opponentWins) + u"$80");
        EXPECT_EQ(result.getHandName(), test.hand);
        EXPECT_EQ(result.findWinningCards().to_string(), test.winningCards);
    }
}

TEST_F(Match, ASettledHandWaitsForThePlayerAndTheButtonThenMoves) {
    for (const Input input : {Input::Keys, Input::Stylus}) {
        sitDown({.input = input});
        waitForTurn();
        player->play({Action::Fold});
        waitForResult();
        // Ten seconds pass without input, and the hand number must still be 1. Folding has cost
        // the human the small blind of 20.
        game().runFor(10000, 1000);
        EXPECT_EQ(human().getBankroll(), kBuyIn - 20);
        EXPECT_EQ(dealer().getHandNumber(), 1);

        player->pressContinue();
        EXPECT_EQ(dealer().getHandNumber(), 2);
        EXPECT_FALSE(display().doesHumanHaveButton());
    }
}

TEST_F(Match, TheDealerWaitsForTheFigureAndForTheBoard) {
    sitDown({});
    const std::function<bool()> isBusy[] = {[&] { return !app().getFlow().isAtRest(); },
                                            [&] { return !display().getTableCards().isAtRest(); }};
    // With 0 this only waits for the human's turn, as the board never has fewer cards.
    checkDownTo(0);
    player->play({Action::CheckOrCall});
    // The figure is busy first, after the human's call, and the board later, so the order of the
    // two matters. Dealer state and bet status are taken when the wait starts and must be the same
    // when it ends, which shows that the dealer did not go on meanwhile.
    for (const auto& busy : isBusy) {
        waitFor(busy);
        const DealerState state = dealer().getState();
        const BetStatus status = app().getBettingState().getRoundFinished();
        ASSERT_TRUE(table->runUntil([&] { return !busy(); }));
        EXPECT_EQ(dealer().getState(), state);
        EXPECT_EQ(app().getBettingState().getRoundFinished(), status);
    }
}

TEST_F(Match, ACareerMatchIsBookedOnceHoweverOftenSelectIsPressed) {
    sitDown({.match = {.isCareer = true}});
    shoveAndBeCalled();
    // The first press closes the screen; the later ones arrive with the match over and must not
    // count it again.
    for (int frame = 0; frame < 5; ++frame) {
        game().keyDown(KEY_SELECT);
        game().keyUp(KEY_SELECT);
        game().runFrame();
    }
    EXPECT_EQ(table->getScreen(), nullptr);
    EXPECT_EQ(career().matchesWon, 1);
    EXPECT_TRUE(app().getTouchRegionMgr().getRegions().empty());
}

TEST_F(Match, ACareerMatchThatIsLeftAtItsLastResultIsBookedAndSaved) {
    const struct {
        std::string_view cards;
        int32_t won;
        int32_t lost;
    } cases[] = {{kHumanWins, 1, 0}, {kOpponentWins, 0, 1}, {kSplit, 0, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cards);
        sitDown({.match = {.isCareer = true}, .cards = test.cards});
        // A win adds the buy-in of 1500 to this figure, a loss takes it away, and a split, which
        // leaves the match undecided, changes nothing.
        const int32_t bankroll = career().bankroll;
        shoveAndBeCalled();
        // Quits while the result still waits for the player, so the booking cannot depend on the
        // continue key.
        app().handleEvent(EVENT_QUIT, 0, 0);

        // Loading into a new record checks what was stored and not just what is in memory.
        CareerRecord saved;
        CSaveGameMgr().load(saved);
        EXPECT_EQ(saved.matchesWon, test.won);
        EXPECT_EQ(saved.matchesLost, test.lost);
        EXPECT_EQ(saved.bankroll, bankroll + (test.won - test.lost) * kBuyIn);
    }
}

TEST_F(Match, AnEndedMatchThatIsNotHeldStartsAgain) {
    sitDown({.input = Input::Stylus});
    shoveAndBeCalled();
    // Ends the match by hand and clears its match-over mark, so nothing holds the table. The human
    // had won all 3000 chips; hand number 1 and 1500 - 20 afterwards show a new match with new
    // stacks.
    dealer().runState(DealerState::EndGame);
    display().clearMatchOver();
    waitForTurn();
    player->play({Action::Fold});
    waitForResult();
    EXPECT_EQ(dealer().getHandNumber(), 1);
    EXPECT_EQ(human().getBankroll(), kBuyIn - 20);
}

TEST_F(Match, ARoyalFlushEarnsItsChipOnceAndSavesIt) {
    // The human's Ah Kh and the flop Qh Jh Th already make the hand, so the second part can win it
    // there by a fold.
    constexpr std::string_view kRoyalFlush = "Ah Kh 2s 2d Qh Jh Th 2c 2h";
    sitDown({.match = {.isCareer = true}, .cards = kRoyalFlush});
    checkDown();
    game().runFor(300);
    EXPECT_EQ(CHandResult(app()).getHandName(), TEXT_HAND_ROYAL_FLUSH);
    EXPECT_THAT(table->getNotes().chips, ElementsAre(SignatureChip::RoyalFlush));
    CareerRecord saved;
    CSaveGameMgr().load(saved);
    EXPECT_TRUE(saved.hasChip(SignatureChip::RoyalFlush));

    // It need not be shown.
    sitDown({.match = {.isCareer = true}, .cards = kRoyalFlush});
    checkDownTo(kFlopCardCount);
    player->play({Action::BetOrRaise});
    // Must come before waitForResult(), which would have the opponent call.
    makeOpponent(ActionCode::Fold);
    waitForResult();
    EXPECT_TRUE(career().hasChip(SignatureChip::RoyalFlush));

    // When it ends the match, it is announced afterwards.
    sitDown({.match = {.isCareer = true}, .cards = kRoyalFlush});
    shoveAndBeCalled();
    // Here the chip is not queued on the table but left pending in the career record.
    EXPECT_FALSE(display().hasQueuedChip());
    EXPECT_EQ(career().takePendingChip(), SignatureChip::RoyalFlush);
}

TEST_F(Match, ARoyalFlushIsAnnouncedOnlyOnceItsResultIsUp) {
    // The river makes it after an all-in on the turn. With no figure to wait for, the dealer has paid out
    // while "Winning hand" is still up.
    sitDown({.match = {.isCareer = true}, .cards = "Ah Kh 2s 2d Qh Jh 2c 3d Th", .humanStack = 1000});
    app().getFlow().parse({});
    checkDownTo(kTurnCardCount);
    player->play({Action::Maximum});
    bool wasResultUp = false;
    waitFor(
        [&] {
            // Chips are looked at first, so the flag can only come from a frame before the
            // announcement. The short frames keep that moment from being stepped over.
            if (!table->getNotes().chips.empty())
                return true;
            wasResultUp |= dealer().getState() == DealerState::HandSettled && !display().isShowdownPaused() &&
                           display().getTableCards().getCount() == kBoardCardCount &&
                           display().getTableCards().isAtRest();
            return false;
        },
        GameDriver::kFrameMs);
    EXPECT_TRUE(wasResultUp);
    EXPECT_EQ(CHandResult(app()).getHandName(), TEXT_HAND_ROYAL_FLUSH);
}

TEST_F(Match, ATutorialPageGoesBeforeChipsWhichFreezeTheTable) {
    sitDown({});
    CGameScreen& screen = *table->getScreen();
    display().queueChip(SignatureChip::FinalWon);
    display().queueChip(SignatureChip::Millionaire);
    // Updating the screen directly leaves its result in place with nobody to take it. The intro is
    // still running after ten seconds, so the table stood still.
    for (int frame = 0; frame < 10; ++frame)
        screen.update(1000);
    EXPECT_EQ(screen.getResult(), CGameScreen::kChipWaiting);
    EXPECT_TRUE(display().getIntro().isRunning());

    app().getGameStructure().setTutorialPage(TutorialPage::Tilt);
    game().runFor(150);
    // The tutorial page goes first although both chips were waiting before it. Millionaire is then
    // shown before FinalWon, which was queued earlier.
    EXPECT_THAT(table->getNotes().results, ElementsAre(CGameScreen::kTutorialWaiting,
                                                       CGameScreen::kChipWaiting, CGameScreen::kChipWaiting));
    EXPECT_THAT(table->getNotes().chips, ElementsAre(SignatureChip::Millionaire, SignatureChip::FinalWon));
}

TEST_F(Match, TheTutorialFollowsTheFirstHandsAndTheOpponentsTilt) {
    sitDown({.match = {.isCareer = true}});
    // Folding every hand gets to hand 5 quickly and costs no more than the blinds. Three pages
    // have appeared by then, and the tilt set next brings the fourth.
    TablePlayer folder(game(), Input::Keys, [](CGameApp&) { return TablePlayer::Move{Action::Fold}; });
    ASSERT_TRUE(table->playUntil(
        folder, [&] { return dealer().getHandNumber() == 5; }, kLongFrameMs));
    display().setTilt(2 * kFullTilt);
    game().runFor(1500, kLongFrameMs);
    EXPECT_THAT(table->getNotes().pages, ElementsAre(TutorialPage::ActionMenu, TutorialPage::SecondHand,
                                                     TutorialPage::LaterHands, TutorialPage::Tilt));
}

TEST_F(Match, LosingPutsTheOpponentOnTilt) {
    // The opponent starts with 2000 and loses 1000, so it is still in the match and can be on
    // tilt.
    sitDown({.humanStack = 1000});
    shoveAndBeCalled();
    EXPECT_GT(display().getTilt(), 0);
    table->start({});
    EXPECT_EQ(display().getTilt(), 0);
}

TEST_F(Match, AFailedSaveIsReportedAndTheMatchGoesOn) {
    sitDown({.match = {.isCareer = true}});
    waitForTurn();
    player->play({Action::Fold});
    // The failure is set up between the award of the pot and the result, so it hits the save made
    // in that stretch.
    waitFor([&] { return dealer().getState() == DealerState::AwardPot && app().getFlow().isAtRest(); });
    game().getHandset().storage.failStep(0);
    waitForResult();
    EXPECT_THAT(table->getNotes().results, Contains(CGameScreen::kSaveFailed));
    player->pressContinue();
    EXPECT_EQ(dealer().getHandNumber(), 2);
}

TEST_F(Match, PausesOnTheBackKeysOnItsIconAndWhenTheWindowIsLeft) {
    sitDown({});
    // Neither the select key nor a tap in the middle of the screen may pause.
    game().pressKey(KEY_SELECT);
    game().tap(120, 160);
    EXPECT_TRUE(table->getNotes().results.empty());

    game().pressKey(KEY_BACK);
    game().pressKey(KEY_SOFT_LEFT);
    game().tap(5, 315);
    game().deactivate();
    game().activate();
    game().runFor(100);
    // Back key, left soft key, the tap in the lower left corner and leaving the window give one
    // pause each; coming back adds none.
    EXPECT_EQ(table->getNotes().results, std::vector(4, CGameScreen::kPaused));
}

TEST_F(Match, AChoiceOfAMatchThatWasGivenUpDoesNotReachTheNext) {
    sitDown({});
    waitForTurn();
    player->play({Action::Maximum});
    table->start({});
    waitForTurn();
    // The new hand holds only the blinds, 20 + 40 = 60. Had the old all-in carried over, the
    // human's bet would be far above 20.
    EXPECT_EQ(human().getAccumulatedBet(), 20);
    EXPECT_EQ(display().getPot().getAmount(), 60);
}

} // namespace
