/*
 * Plays heads-up hands with scripted keys and stylus taps, and checks which lines the action menu
 * offers, where the selection stands and which bet results. A choice is first held by the menu and
 * display and is applied by the dealer some frames later. The bets are therefore read after a wait
 * for the dealer, while the displayed stack and pot are read one frame after the choice. The last
 * test drives the amount dial alone, without a table.
 */
#include "TableTest.h"

using testing::ElementsAre;

namespace {

constexpr ResourceId kBlank = CGameDisplayElementActionMenu::kBlankLine;

class ActionMenu : public TableTest {
protected:
    std::vector<ResourceId> getLines() { return {menu().getItems().begin(), menu().getItems().end()}; }

    /// The human calls the blind, and the opponent raises.
    void faceRaiseTo(int32_t amount) {
        // The opponent's move is set up between the human's call and the second wait, which ends
        // with the menu open on the answer to the raise. The amount is the opponent's total bet,
        // not what it adds to the blind.
        waitForTurn();
        player->play({Action::CheckOrCall});
        makeOpponent(ActionCode::Raise, amount);
        waitForTurn();
    }
    // A key press only makes a choice. The human's bet and last action change when the dealer
    // applies it, so a read before this wait could still see the blind.
    void waitForDealerToTakeIt() {
        waitFor([&] { return app().getBettingState().getRoundFinished() == BetStatus::ActionApplied; });
    }
};

TEST_F(ActionMenu, OffersWhatTheHumanCanAffordAndNeverStartsOnFold) {
    // A stack of 500 cannot cover 1000, so All in takes the place of Call, with a blank between it
    // and Fold. The selected index points at Call or All in.
    const struct {
        int32_t humanStack;
        int32_t raise;
        std::vector<ResourceId> lines;
        int selected;
    } cases[] = {
        {1500, 200, {TEXT_ACTION_RAISE, TEXT_ACTION_CALL, TEXT_ACTION_FOLD}, 1},
        {2000, 1000, {TEXT_ACTION_CALL, TEXT_ACTION_FOLD}, 0},
        {500, 1000, {TEXT_ACTION_ALL_IN, kBlank, TEXT_ACTION_FOLD}, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.humanStack);
        sitDown({.humanStack = test.humanStack});
        faceRaiseTo(test.raise);
        EXPECT_EQ(getLines(), test.lines);
        EXPECT_EQ(menu().getSelected(), test.selected);

        // Takes the preselected line. An all-in that falls short also counts as a call, for
        // min(1000, 500) = 500.
        game().pressKey(KEY_SELECT);
        waitForDealerToTakeIt();
        EXPECT_EQ(human().getLastAction(), ActionCode::Call);
        EXPECT_EQ(human().getAccumulatedBet(), std::min(test.raise, test.humanStack));
    }
}

TEST_F(ActionMenu, TheSelectionStopsAtBothEndsAndSkipsABlankLine) {
    sitDown({.humanStack = 500});
    faceRaiseTo(1000);
    // The lines are All in (0), a blank (1) and Fold (2). Up stays at 0, Down jumps over 1 to 2,
    // the next Down stays there and Up returns to 0.
    std::vector<int> visited;
    for (const KeyCode key : {KEY_UP, KEY_DOWN, KEY_DOWN, KEY_UP}) {
        game().pressKey(key);
        visited.push_back(menu().getSelected());
    }
    EXPECT_THAT(visited, ElementsAre(0, 2, 2, 0));

    const CRect blank = menu().getView().getLineRect(1);
    game().tap(blank.x, blank.y);
    EXPECT_EQ(menu().getSelected(), 0);
    EXPECT_FALSE(menu().hasChoice());
}

TEST_F(ActionMenu, ARaiseHasTheAmountThatWasChosenByKeysOrStylus) {
    // With blinds of 20 and 40 the lowest raise is to 80 and a step is 20, so three steps up give
    // 80 + 3 * 20 = 140 and two steps down stay at 80. The pot limit is the bet of 40 plus the pot
    // of 80 after a call, 120. A smaller stack caps the total: four steps would reach 160, but 115
    // is all there is. With a fixed limit the steps change nothing.
    const struct {
        GameType type;
        int32_t humanStack;
        TablePlayer::Move move;
        int32_t total;
    } cases[] = {
        {GameType::NoLimit, 1500, {Action::BetOrRaise, 3}, 140},
        {GameType::NoLimit, 1500, {Action::BetOrRaise, -2}, 80},
        {GameType::NoLimit, 115, {Action::BetOrRaise, 4}, 115},
        {GameType::NoLimit, 70, {Action::BetOrRaise, 0}, 70},
        {GameType::NoLimit, 1500, {Action::Maximum}, 1500},
        {GameType::PotLimit, 1500, {Action::Maximum}, 120},
        {GameType::PotLimit, 1500, {Action::BetOrRaise, 5}, 120},
        {GameType::PotLimit, 100, {Action::Maximum}, 100},
        {GameType::Limit, 1500, {Action::BetOrRaise, 3}, 80},
        {GameType::Limit, 50, {Action::BetOrRaise}, 50},
    };
    for (const Input input : {Input::Keys, Input::Stylus}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message()
                         << toInt(input) << ", " << toInt(test.type) << ", " << test.total);
            sitDown({.match = {test.type}, .humanStack = test.humanStack, .input = input});
            waitForTurn();
            player->play(test.move);
            game().runFrame();
            EXPECT_EQ(display().getInfo().getHumanStack(), test.humanStack - test.total);
            EXPECT_EQ(display().getPot().getAmount(), 40 + test.total);
            waitForDealerToTakeIt();
            EXPECT_EQ(human().getAccumulatedBet(), test.total);
        }
    }
}

TEST_F(ActionMenu, OnlyAnArrowThatIsDrawnTurnsTheAmountAndItsKeyIsAlwaysReleased) {
    enum class End { Left, Right };
    constexpr int32_t kLowest = 70, kHighest = 90, kStep = 10;
    // Holding an arrow for four frames still turns just one step: 90 goes to 80, not to 70. An end
    // that is already reached has no arrow.
    const struct {
        int32_t amount;
        End end;
        int framesHeld;
        int32_t turned;
    } cases[] = {
        {70, End::Left, 1, 70},  {70, End::Right, 1, 80}, {80, End::Left, 1, 70},
        {80, End::Right, 4, 90}, {90, End::Right, 1, 90}, {90, End::Left, 4, 80},
    };
    sitDown({.input = Input::Stylus});
    waitForTurn();
    player->chooseLine(TEXT_ACTION_RAISE);
    const int line = menu().getSelected();
    ASSERT_EQ(getLines()[line], TEXT_ACTION_AMOUNT);
    const CKeyMgr& keys = app().getKeyMgr();
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.amount << (test.end == End::Left ? " left" : " right"));
        display().setBetLimits(test.amount, kLowest, kHighest, kStep);
        game().runFrame();
        const CRect arrow = test.end == End::Left ? menu().getView().getLeftArrowRect(line)
                                                  : menu().getView().getRightArrowRect(line);
        const bool isDrawn = test.amount != (test.end == End::Left ? kLowest : kHighest);
        game().stylusDown(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
        for (int frame = 0; frame < test.framesHeld; ++frame)
            game().runFrame();
        // A blank end is no arrow: it leaves the one that is drawn unpressed.
        EXPECT_EQ(keys.isHeld(LOGICAL_KEY_LEFT) || keys.isHeld(LOGICAL_KEY_RIGHT), isDrawn);
        game().stylusUp(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
        game().runFrame();
        EXPECT_EQ(menu().getDial().getAmount(), test.turned);
        EXPECT_FALSE(keys.isHeld(LOGICAL_KEY_LEFT) || keys.isHeld(LOGICAL_KEY_RIGHT));
    }
}

TEST_F(ActionMenu, ABetCannotBeTurnedPastAnOddStack) {
    // Calling the blind costs 40, so 105 - 40 = 65 is left on the flop. The bet counts this round
    // alone, which is why 65 and not 105 is expected.
    sitDown({.humanStack = 105});
    checkDownTo(kFlopCardCount);
    player->play({Action::BetOrRaise, 5});
    waitForDealerToTakeIt();
    EXPECT_EQ(human().getAccumulatedBet(), 65);
}

TEST_F(ActionMenu, BackLeadsFromTheAmountToTheMainLines) {
    sitDown({.match = {GameType::PotLimit}});
    waitForTurn();
    player->chooseLine(TEXT_ACTION_RAISE);
    EXPECT_THAT(getLines(), ElementsAre(TEXT_POT, TEXT_ACTION_AMOUNT, TEXT_ACTION_BACK));
    player->chooseLine(TEXT_ACTION_BACK);
    EXPECT_THAT(getLines(), ElementsAre(TEXT_ACTION_RAISE, TEXT_ACTION_CALL, TEXT_ACTION_FOLD));
    EXPECT_EQ(menu().getSelected(), 1);

    // Built from outside, the amount belongs to no action, and so chooses none.
    display().rebuildActionMenu(false);
    player->chooseLine(TEXT_ACTION_AMOUNT);
    EXPECT_FALSE(menu().hasChoice());
    display().rebuildActionMenu(true);
    EXPECT_EQ(getLines().back(), TEXT_ACTION_FOLD);
}

TEST_F(ActionMenu, OutsideABettingRoundTheAmountKeepsItsValue) {
    sitDown({.match = {GameType::PotLimit}});
    // No turn has come yet, so a rebuild leaves the menu empty. Building the amount lines directly
    // must still take over the 70 set here.
    display().setBetLimits(70, 10, 90, 10);
    display().rebuildActionMenu(false);
    EXPECT_TRUE(getLines().empty());
    menu().buildAmountItems();
    EXPECT_THAT(getLines(), ElementsAre(TEXT_POT, TEXT_ACTION_AMOUNT, TEXT_ACTION_BACK));
    EXPECT_EQ(menu().getDial().getAmount(), 70);
}

TEST_F(ActionMenu, OnlyTheFirstChoiceOfATurnCounts) {
    for (const KeyCode first : {KEY_1, KEY_3}) {
        sitDown({});
        int choices = 0;
        display().setActionCallback([&] { ++choices; });
        waitForTurn();
        game().pressKey(first);
        for (int press = 0; press < 3; ++press) {
            for (const KeyCode key : {KEY_3, KEY_1, KEY_UP, KEY_SELECT, KEY_SELECT}) {
                // Keys are sent only while the betting lasts, so that none of them lands in a
                // later state of the hand.
                if (isBetting(dealer().getState()))
                    game().pressKey(key);
            }
        }
        // The posted blind stands as the human's last action until the dealer applies the choice.
        waitFor([&] { return human().getLastAction() != ActionCode::SmallBlind; });
        EXPECT_EQ(human().getLastAction(), first == KEY_1 ? ActionCode::Call : ActionCode::Fold);
        EXPECT_EQ(choices, 0);
    }
}

TEST_F(ActionMenu, ACheckWaitsForTheMenuToGoAndAFoldDoesNot) {
    sitDown({});
    int choices = 0;
    checkDownTo(kFlopCardCount);
    display().setActionCallback([&] { ++choices; });
    player->chooseLine(TEXT_ACTION_CHECK);
    // Stops three frames before the slide ends, when the check must not have been handed over yet.
    game().runFor(kMenuSlideMs - 3 * GameDriver::kFrameMs);
    EXPECT_EQ(app().getPlayerAction().getState(), PlayerAction::State::Empty);
    waitForDealerToTakeIt();
    EXPECT_EQ(display().getMode(), MenuMode::Hidden);
    EXPECT_EQ(choices, 1);

    sitDown({});
    waitForTurn();
    game().keyDown(KEY_3);
    game().runFrame();
    EXPECT_EQ(app().getPlayerAction().getAction(), ActionCode::Fold);
}

TEST_F(ActionMenu, StepsAsideWhileZeroIsHeld) {
    sitDown({});
    waitForTurn();
    game().keyDown(KEY_0);
    display().hideMenuWhileKeyHeld(true);
    game().runFor(2000, kLongFrameMs);
    EXPECT_EQ(display().getMode(), MenuMode::Hidden);
    game().keyUp(KEY_0);
    game().runFor(1000, kLongFrameMs);
    EXPECT_TRUE(player->isMyTurn());
}

TEST(AmountDial, AHeldKeySpeedsUpToAStepEveryTenMilliseconds) {
    CKeyMgr keys;
    CAmountDial dial;
    dial.set(CAmountDial::kAtMinimum, 100, 100000, 1);
    const auto hold = [&](int durationMs, bool repeats) {
        const int32_t before = dial.getAmount();
        for (int passedMs = 0; passedMs < durationMs; passedMs += 20) {
            dial.update(keys, 20, repeats);
            keys.endFrame();
        }
        return dial.getAmount() - before;
    };

    keys.handleEvent(EVENT_KEY_DOWN, KEY_RIGHT, 0);
    EXPECT_EQ(hold(200, true), 1);
    EXPECT_EQ(hold(1000, false), 0);
    // Three seconds bring the repeat to full speed. The next 1000 ms then give 100 steps, two in
    // each update of 20 ms.
    hold(3000, true);
    EXPECT_EQ(hold(1000, true), 100);

    keys.handleEvent(EVENT_KEY_UP, KEY_RIGHT, 0);
    keys.handleEvent(EVENT_KEY_DOWN, KEY_LEFT, 0);
    EXPECT_EQ(hold(200, true), -1);
    hold(10000, true);
    EXPECT_EQ(dial.getAmount(), 100);
}

} // namespace
