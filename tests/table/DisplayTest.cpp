/*
 * Checks what the table display shows over time, from single interpolations up to whole hands.
 * Most tests seat a player, bring the hand to a certain point, then advance one element or the
 * whole game by fixed times. Pictures are judged by drawing into a private pixel buffer and
 * comparing two such buffers, so the tests depend on where and when something changes and not on
 * stored images. Other tests read the sounds and vibrations that the scripted handset has
 * recorded, or count allocations.
 */
#include "AllocationCounter.h"
#include "CBinRes.h"
#include "CFlow.h"
#include "CHandResult.h"
#include "ICMediaPlayer.h"
#include "ST_Presenter.h"
#include "TableTest.h"

#include <algorithm>
#include <set>

using testing::ElementsAre;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

TEST(Interpolation, EndsExactlyHoweverLongTheLastStep) {
    // Progress runs to 1024: 150 of 600 ms gives 256, and the value is 255 - 255 / 4, cut to 191.
    // A step that overshoots lands exactly on the end value. The end is reported once, so the
    // advance after it returns false.
    CGameDisplayInterpolationFade fade;
    fade.start(600, 255, 0);
    EXPECT_FALSE(fade.advance(150));
    EXPECT_EQ(fade.getProgress(), 256);
    EXPECT_EQ(fade.getValue(), 191);
    EXPECT_TRUE(fade.advance(5000));
    EXPECT_EQ(fade.getProgress(), kProgressEnd);
    EXPECT_EQ(fade.getValue(), 0);
    EXPECT_FALSE(fade.advance(1));

    CGameDisplayInterpolation timer;
    timer.start(0);
    EXPECT_TRUE(timer.advance(0));
    timer.start(100);
    timer.advance(50);
    // A stopped timer keeps its progress, here 50 of 100 ms or 512, and ignores further time.
    timer.stop();
    EXPECT_FALSE(timer.advance(50));
    EXPECT_EQ(timer.getValue(), 512);
}

TEST(Interpolation, MovesOnlyTheSidesOfARectangleThatDiffer) {
    // The 7s show which sides are written. A quarter of the way y is 75 and the width 15, while x
    // and the height, equal in both rectangles, keep their 7. At the end all four sides are set,
    // so x becomes 0 and the height 10.
    CRect rect(7, 7, 7, 7);
    lerpRect(rect, {0, 100, 10, 10}, {0, 0, 30, 10}, 256);
    EXPECT_EQ(rect, CRect(7, 75, 15, 7));
    lerpRect(rect, {0, 100, 10, 10}, {0, 0, 30, 10}, kProgressEnd);
    EXPECT_EQ(rect, CRect(0, 0, 30, 10));
}

class Display : public TableTest {
protected:
    using Pixels = std::vector<uint32_t>;

    /// What the function draws on a black screen.
    Pixels paint(const std::function<void()>& draw) {
        // The buffer starts as zeros and has the size of the 240 x 320 screen, so these helpers
        // suit that layout alone. The blitter is detached again before the pixels are handed out.
        Pixels pixels(kWidth * kHeight);
        CSoftwareBlitter& blitter = app().getSoftwareBlitter();
        blitter.init(blitter.getFormat(), pixels.data(), kWidth * sizeof(uint32_t));
        draw();
        blitter.init(blitter.getFormat(), nullptr, 0);
        return pixels;
    }
    Pixels paint(CGameDisplayElement& element) {
        // Without this an element that has not changed since its last drawing might leave the
        // fresh buffer empty.
        element.invalidate();
        return paint([&] { element.draw(); });
    }
    Pixels paintTable() {
        table->getScreen()->handleEvent(EVENT_PAINT, 0, 0);
        return paint([&] { table->getScreen()->draw(); });
    }

    /// The smallest rectangle around the pixels that differ.
    static CRect getChange(const Pixels& before, const Pixels& after) {
        // Stays empty when both pictures are equal. Otherwise it grows by one pixel at a time, so
        // separate changes end up in one common rectangle.
        CRect change;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            if (before[i] != after[i])
                change.unite({i % kWidth, i / kWidth, 1, 1});
        }
        return change;
    }
    // Compares with an all-zero picture, so a pixel drawn in pure black does not count.
    static CRect getExtent(const Pixels& pixels) { return getChange(Pixels(pixels.size()), pixels); }

    /// When the sound has been started, in milliseconds from the first time.
    std::vector<uint32_t> getTimesOf(ResourceId sound) {
        std::vector<uint32_t> times;
        for (const host::scripted::Sound& played : game().getHandset().speaker.getSounds()) {
            if (std::ranges::equal(played.pcm, app().getResMgr().pinSound(sound)->getPayload()))
                times.push_back(played.startTick);
        }
        // Runs from the last entry to the first, because times[0] is subtracted from all the
        // others and must become 0 last. With no sound found the loop does not run.
        for (size_t i = times.size(); i-- > 0;)
            times[i] -= times[0];
        return times;
    }
    int getLevel(PlayerType owner) { return display().getWager(owner).getLevel(); }
};

TEST_F(Display, AHandOpensWithTheBannerTheBlindsAndFourCards) {
    sitDown({});
    const auto pass = [&](uint32_t durationMs) { game().runFor(durationMs, 100); };
    // The times add up: at 2900 ms the banner still runs, at 3900 the small blind of 20 lies
    // there, and at 4000 the big blind has followed.
    pass(2900);
    EXPECT_TRUE(display().getIntro().isRunning());
    EXPECT_EQ(display().getInfo().getHumanWinChance() + display().getInfo().getOpponentWinChance(), 100);
    EXPECT_EQ(getLevel(PlayerType::Human), 0);
    pass(1000);
    EXPECT_EQ(getLevel(PlayerType::Human), 1);
    EXPECT_EQ(getLevel(PlayerType::Computer), 0);
    EXPECT_EQ(display().getPot().getAmount(), 20);
    EXPECT_FALSE(display().blindsShown());
    pass(100);
    EXPECT_EQ(getLevel(PlayerType::Computer), 2);

    // The opponent, who lacks the button, is served first: its cards lie in the upper part of the screen.
    std::vector<bool> reachesBottom;
    pass(1000 - 200);
    for (int card = 0; card < 4; ++card) {
        pass(500);
        // Two pictures 10 ms apart differ only where a card is moving. If that area reaches below
        // row 240, the card is on its way to the human.
        CGameDisplayElementTableHoleCards& cards = display().getTableHoleCards();
        const Pixels before = paint(cards);
        cards.update(10);
        reachesBottom.push_back(getChange(before, paint(cards)).getBottom() > 240);
    }
    EXPECT_THAT(reachesBottom, ElementsAre(false, true, false, true));
    waitForTurn();
    EXPECT_EQ(display().getPot().getAmount(), 60);
    EXPECT_EQ(display().getInfo().getOpponentStack(), kBuyIn - 40);
}

TEST_F(Display, EachCardIsHeardAndSoIsTheHumansTurn) {
    sitDown({});
    app().getOptionsMgr().setSoundOn(true);
    app().getOptionsMgr().setVibrationOn(true);
    ICMediaPlayer::getInstance()->setSoundOn(true);
    ICMediaPlayer::getInstance()->setVibrationOn(true);
    waitFor([&] { return player->isMyTurn(); }, 100);
    EXPECT_THAT(getTimesOf(SOUND_CARD_DEALT), ElementsAre(0, 400, 900, 1400));

    checkDown();
    // Four hole cards and five board cards make nine. Nobody bets after the blinds are matched, so
    // chips are collected only once before the win.
    EXPECT_EQ(getTimesOf(SOUND_CARD_DEALT).size(), 9U);
    EXPECT_EQ(getTimesOf(SOUND_CHIPS_COLLECTED).size(), 1U);
    EXPECT_EQ(getTimesOf(SOUND_HAND_WON).size(), 1U);
    // The panel comes a fifth time for the showdown, in silence.
    EXPECT_EQ(getTimesOf(SOUND_YOUR_TURN).size(), 4U);
    EXPECT_EQ(game().getHandset().vibrator.vibrations.size(), 4U);
}

TEST_F(Display, TheFlopSpreadsOutAndIsTurnedOverCardByCard) {
    sitDown({});
    CGameDisplayElementTableCards& board = display().getTableCards();
    display().dealFlop(0, 1, 2);
    std::vector<int> faceUp;
    std::vector<int> rightEdges;
    // Six steps of 333 ms: in the first three the cards move apart, and in each of the next three
    // one more is turned over.
    while (!board.isAtRest()) {
        board.update(333);
        faceUp.push_back(!board.isFaceDown(0) + !board.isFaceDown(1) + !board.isFaceDown(2));
        rightEdges.push_back(getExtent(paint(board)).getRight());
    }
    EXPECT_THAT(faceUp, ElementsAre(0, 0, 0, 1, 2, 3));
    EXPECT_TRUE(rightEdges[0] < rightEdges[1] && rightEdges[1] < rightEdges[2]);

    for (const auto& [halt, step] :
         {std::pair(BoardPhase::FlopStacked, 0), {BoardPhase::FlopHalfSpread, 1}}) {
        // In these two phases the board stands still, so a further update must leave the right
        // edge where it was.
        board.setPhase(halt);
        EXPECT_EQ(getExtent(paint(board)).getRight(), rightEdges[step]);
        board.update(333);
        EXPECT_EQ(getExtent(paint(board)).getRight(), rightEdges[step]);
    }
}

TEST_F(Display, TheBoardStaysOnTheScreenWhenItMakesRoomForTheMenu) {
    sitDown({});
    checkDownTo(kFlopCardCount);
    // Pixels beyond the edge cannot be recorded, so a board pushed off the screen would show up as
    // an extent that starts at column 0.
    EXPECT_GT(getExtent(paint(display().getTableCards())).x, 0);
}

TEST_F(Display, WagersClimbWithTheBettingUpToTheirHighestLevel) {
    sitDown({});
    checkDownTo(kFlopCardCount);
    CGameDisplayElementWager& mine = display().getWager(PlayerType::Human);
    CGameDisplayElementWager& theirs = display().getWager(PlayerType::Computer);
    EXPECT_TRUE(getExtent(paint(mine)).isEmpty());

    std::vector<int> levels;
    // The second Place comes while the first still moves and must not climb again. In round 0 the
    // flag puts the opponent level with the human at 3. After that each wager lands one above the
    // other's, 4, 5, 6 and 7, and the last two stay at the limit of 7.
    for (int round = 0; round < 4; ++round) {
        mine.startMove(WagerMove::Place);
        mine.startMove(WagerMove::Place);
        mine.update(500);
        theirs.startMove(WagerMove::Place, round == 0);
        display().setOpponentWagerShown(true);
        levels.insert(levels.end(), {mine.getLevel(), theirs.getLevel()});
    }
    EXPECT_THAT(levels, ElementsAre(3, 3, 4, 5, 6, 7, 7, 7));

    const CRect atRest = getExtent(paint(theirs));
    display().collectWagers();
    theirs.update(200);
    EXPECT_LT(getExtent(paint(theirs)).x, atRest.x);
    theirs.update(400);
    EXPECT_TRUE(getExtent(paint(theirs)).isEmpty());
}

TEST_F(Display, TheChipsOfTheOpponentsAllInWaitForItsGesture) {
    sitDown({});
    waitForTurn();
    CGameDisplayElementWager& theirs = display().getWager(PlayerType::Computer);
    display().getWager(PlayerType::Human).startMove(WagerMove::Place);
    const Pixels blind = paint(theirs);
    opponent().commitChips(opponent().getBankroll(), false);
    theirs.startMove(WagerMove::Place);
    // The new bet is already placed, yet the picture must still be that of the blind until the
    // wager is released for showing.
    EXPECT_TRUE(paint(theirs) == blind);
    display().setOpponentWagerShown(true);
    EXPECT_FALSE(paint(theirs) == blind);
}

TEST_F(Display, TheMenuSlidesFromEndToEndAndJumpsInBetween) {
    sitDown({});
    // A request made at rest starts a slide, with an additional active element. A request during a
    // slide ends it at once in the mode asked for, even if that is the opposite one: Disappearing
    // followed by Shown gives Shown, not Appearing.
    const struct {
        MenuMode asked;
        MenuMode reached;
        size_t activeCount;
    } steps[] = {
        {MenuMode::Shown, MenuMode::Appearing, 13}, {MenuMode::Shown, MenuMode::Shown, 12},
        {MenuMode::Shown, MenuMode::Shown, 12},     {MenuMode::Hidden, MenuMode::Disappearing, 13},
        {MenuMode::Shown, MenuMode::Shown, 12},     {MenuMode::Hidden, MenuMode::Disappearing, 13},
        {MenuMode::Hidden, MenuMode::Hidden, 11},
    };
    for (const auto& step : steps) {
        display().setMode(step.asked);
        EXPECT_EQ(display().getMode(), step.reached);
        EXPECT_EQ(display().getActiveElements().size(), step.activeCount);
    }

    display().setMode(MenuMode::Shown);
    display().finishAllTransitions();
    EXPECT_TRUE(display().getActiveElements().empty());
    EXPECT_EQ(display().getInfo().getState(), MenuMode::Shown);
}

TEST_F(Display, WhatFollowsTheMenuKeepsToItsShiftAtEveryStepOfASlide) {
    // Worked by hand: 30 pixels at a quarter, a half and three quarters of the 600 ms, and at the end.
    constexpr int kFullShift = 30;
    constexpr int kFrameMs = 30;
    constexpr int kFramesToAQuarter = kMenuSlideMs / 4 / kFrameMs;
    const struct {
        MenuMode asked;
        std::vector<int> quarters;
    } slides[] = {
        {MenuMode::Hidden, {22, 15, 7, 0}},
        {MenuMode::Shown, {7, 15, 22, kFullShift}},
    };
    // The menu is open at the human's turn, so the slide that hides it has to come first.
    sitDown({});
    waitForTurn();
    const int fullShifts[] = {
        kFullShift, app().getPhone()[LayoutWord::TableShift], app().getPhone()[LayoutWord::HumanWagerShift],
        app().getPhone()[LayoutWord::PotShift], app().getPhone()[LayoutWord::OpponentShift]};
    for (const auto& slide : slides) {
        SCOPED_TRACE(toInt(slide.asked));
        display().setMode(slide.asked);
        std::vector<int> quarters;
        for (int frame = 1; frame <= 4 * kFramesToAQuarter; ++frame) {
            game().runFrame(kFrameMs);
            for (const CGameDisplayElement* element : display().getActiveElements()) {
                const auto* follower = dynamic_cast<const CMenuFollower*>(element);
                if (!follower)
                    continue;
                // Each distance is rounded separately, so all those in use are compared, in every
                // frame. A follower that lags one frame behind the menu fails here.
                for (const int fullShift : fullShifts)
                    ASSERT_EQ(follower->getShift(fullShift), display().getShift(fullShift)) << frame;
            }
            if (frame % kFramesToAQuarter == 0)
                quarters.push_back(display().getShift(kFullShift));
        }
        EXPECT_EQ(quarters, slide.quarters);
    }
}

TEST_F(Display, TheBubbleSaysTheActionUntilItsTimeIsUpOrTheMenuComes) {
    sitDown({});
    CGameDisplayElementBubbleCaption& bubble = display().getBubble();
    display().showOpponentAction(ActionCode::Raise, 120);
    // The text lasts 1600 ms, so it is still there after 1599 and gone one millisecond later.
    bubble.update(1599);
    EXPECT_EQ(bubble.getText(), text(TEXT_BUBBLE_RAISE) + u"120");
    bubble.update(1);
    EXPECT_EQ(bubble.getText(), u"");

    opponent().pay(opponent().getBankroll());
    display().showOpponentAction(ActionCode::Bet, 120);
    EXPECT_EQ(bubble.getText(), text(TEXT_BUBBLE_ALL_IN));
    display().showBubbleText(static_cast<ResourceId>(-1));
    EXPECT_EQ(bubble.getText(), u"");
    display().showBubbleText(TEXT_VERSUS);
    EXPECT_EQ(bubble.getText(), text(TEXT_VERSUS));
    display().setMode(MenuMode::Shown);
    EXPECT_EQ(bubble.getText(), u"");
}

TEST_F(Display, TheFinalIsPlayedWithoutDollarSigns) {
    sitDown({});
    app().getGameStructure().shuffleFinalBracket();
    table->start({.isCareer = true, .level = kFinalLevel});
    display().showOpponentAction(ActionCode::Bet, 400);
    EXPECT_EQ(display().getBubble().getText(), u"Bet 400");
    waitForTurn();
    player->play({Action::Fold});
    waitForResult();
    // The space before the number proves that no currency sign stands there.
    EXPECT_TRUE(std::u16string_view(CHandResult(app()).getHeadline()).ends_with(u" 300"));
}

TEST_F(Display, TiltBlinksAtTheOldValueThenClimbsAndTurnsRed) {
    sitDown({});
    CGameDisplayElementTiltMeter& meter = display().getTiltMeter();
    const Pixels empty = paint(meter);
    const auto getBarColour = [&] {
        const Pixels pixels = paint(meter);
        const CRect bar = getChange(empty, pixels);
        // Samples the middle of the bar two rows above its lower edge, so that a low bar is hit as
        // well.
        return pixels[(bar.getBottom() - 2) * kWidth + bar.x + bar.width / 2];
    };
    display().setTilt(10);
    meter.update(2000);
    meter.update(1000);
    // Shifting by 8 puts red in the place of green, so the two can be compared directly.
    EXPECT_GT(getBarColour() & 0xFF00, getBarColour() >> 8 & 0xFF00);

    display().setTilt(90);
    // The old value blinks for 2000 ms: hidden at 400, visible at 700. The climb then takes 1000
    // ms, so halfway from 10 to 90 the meter shows 50.
    meter.update(400);
    EXPECT_TRUE(getExtent(paint(meter)).isEmpty());
    meter.update(300);
    EXPECT_FALSE(getExtent(paint(meter)).isEmpty());
    EXPECT_EQ(meter.getShownValue(), 10);
    meter.update(1300);
    meter.update(500);
    EXPECT_EQ(meter.getShownValue(), 50);
    meter.update(500);
    EXPECT_LT(getBarColour() & 0xFF00, getBarColour() >> 8 & 0xFF00);
}

TEST_F(Display, ANewMatchOpensWithASteadyTiltMeter) {
    // The last hand puts the opponent on tilt and the meter's blink waits behind the result.
    sitDown({});
    waitForTurn();
    player->play({Action::Maximum});
    waitForResult();
    ASSERT_GT(display().getTilt(), 0);
    player->pressContinue();

    table->start({});
    int blinks = 0;
    const bool hasMenuCome = table->runUntil([&] {
        // The meter is painted at each check until the menu comes, so a blink that started late
        // would be counted too.
        blinks += getExtent(paint(display().getTiltMeter())).isEmpty() ? 1 : 0;
        return display().getMode() != MenuMode::Hidden;
    });
    EXPECT_TRUE(hasMenuCome);
    EXPECT_EQ(display().getTiltMeter().getShownValue(), 0);
    EXPECT_EQ(blinks, 0);
}

TEST_F(Display, TheOddsBarFillsSegmentBySegment) {
    sitDown({});
    waitForTurn();
    // The difference to an empty bar is the filled part. A segment stands for 25, so 60 fills two
    // and 10 / 25 = 2/5 of the third.
    display().setOdds(0);
    const Pixels empty = paintTable();
    display().setOdds(60);
    const int segmentWidth = CTablePainter(app()).getWidth(IMAGE_ODDS_SEGMENT);
    EXPECT_EQ(getChange(empty, paintTable()).width,
              2 * app().getPhone()[LayoutWord::OddsSegmentStep] + segmentWidth * 2 / 5);
}

TEST_F(Display, TheOpponentsStacksFollowItsBankrollUntilItIsAllIn) {
    sitDown({});
    CGameDisplayElementAIBankroll& stacks = display().getOpponentBankroll();
    std::vector<int> counts;
    // Paying everything and then winning sets the bankroll exactly. The second stack appears
    // between 374 and 375. At 0 the count stays at the previous 8, since the chips of an all-in
    // are not taken from the picture.
    for (const int32_t bankroll : {374, 375, 2999, 0}) {
        opponent().pay(opponent().getBankroll());
        opponent().win(bankroll);
        stacks.update(0);
        counts.push_back(stacks.getCount());
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 8, 8));

    stacks.nextVariant();
    EXPECT_EQ((std::set{stacks.nextVariant(), stacks.nextVariant(), stacks.nextVariant()}.size()), 3U);
}

TEST_F(Display, ChipsTakeTheirVariantsColourForOneDrawOnly) {
    sitDown({});
    const auto paintChips = [&](int variant) {
        return paint([&] { CTablePainter(app()).drawChipStack(IMAGE_BANKROLL_STACK, variant, 0, 0); });
    };
    const Pixels own = paintChips(2);
    EXPECT_EQ((std::set{own, paintChips(0), paintChips(1)}.size()), 3U);
    // Variant 2 is drawn again after the other two, so a colour left behind by them would show.
    EXPECT_EQ(paintChips(2), own);
}

TEST_F(Display, ASmallCardsSuitLiesBelowItsRank) {
    sitDown({});
    const auto paintCard = [&](std::string_view card) {
        return paint([&] { CTablePainter(app()).drawSmallCard(PokerUtil::findCard(card), 0, 0); });
    };
    // Cards that differ in rank alone reveal where the rank is drawn, and cards that differ in
    // suit alone reveal the suit.
    const CRect rank = getChange(paintCard("8s"), paintCard("Ks"));
    const CRect suit = getChange(paintCard("8s"), paintCard("8c"));
    EXPECT_FALSE(rank.isEmpty() || suit.isEmpty());
    EXPECT_LE(rank.getBottom(), suit.y);
}

TEST_F(Display, NothingGivesTheOpponentsCardsAwayWithoutAShowdown) {
    // Equal pictures collapse into one entry, so a size of 1 means that all three deals looked the
    // same.
    std::set<Pixels> turns;
    std::set<Pixels> results;
    // The opponent would win, lose and tie. Its figure is left out, for it has tells.
    for (const char* cards : {"As Kd Jh Js", "As Kd 4h 5s", "As Kd Ah Ks"}) {
        const std::string deal = std::string(cards) + " 2c 7h 9d Jc Qs";
        sitDown({.cards = deal});
        app().getFlow().parse({});
        app().getPresenter().stopAnimation();
        checkDownTo(kTurnCardCount);
        player->play({Action::CheckOrCall});
        makeOpponent(ActionCode::Bet, 40);
        waitForTurn();
        turns.insert(paintTable());
        player->play({Action::Fold});
        waitForResult();
        // The highlight blinks, so each result is painted while it is lit. Otherwise the phase
        // alone could make the pictures differ.
        waitFor(CTablePainter::isHighlightLit);
        results.insert(paintTable());
    }
    EXPECT_EQ(turns.size(), 1U);
    EXPECT_EQ(results.size(), 1U);
}

TEST_F(Display, EveryPixelIsPaintedWhileTheMenuSlides) {
    for (const host::Size size : {host::Size{240, 320}, {240, 298}, {320, 240}, {400, 240}}) {
        SCOPED_TRACE(size.width * 1000 + size.height);
        sitDown({.screen = {size, host::kLayout888}});
        constexpr uint32_t kUnpainted = 0x00FF00FF;
        waitFor([&] { return display().getMode() == MenuMode::Appearing; });
        // Five pictures 150 ms apart cover the slide of 600 ms from its start to its end.
        for (int frame = 0; frame < 5; ++frame) {
            Pixels pixels(size.width * size.height, kUnpainted);
            app().getSoftwareBlitter().init(PIXELFORMAT_XRGB8888, pixels.data(),
                                            size.width * sizeof(uint32_t));
            display().invalidate();
            display().drawTablePanel();
            EXPECT_EQ(std::ranges::count(pixels, kUnpainted), 0);
            game().runFrame(150);
        }
    }
}

TEST_F(Display, TheStylusFindsTheMenuAfterTheScreenHasTurned) {
    sitDown({.input = Input::Stylus});
    waitForTurn();
    game().turn();
    game().runFor(60);
    // An x of 300 exists only on the turned screen, which is 320 wide, so the tap needs the new
    // layout to hit Fold.
    game().tap(300, 50);
    waitForResult();
    EXPECT_TRUE(human().isFolded());
    game().tap(310, 10);
    EXPECT_EQ(dealer().getHandNumber(), 2);
}

TEST_F(Display, AFrameInWhichNothingHappensAllocatesAndLoadsNothing) {
    sitDown({});
    const auto expectQuietFrames = [&] {
        // The first three seconds let transitions end and caches fill before the counting starts.
        game().runFor(3000, kLongFrameMs);
        const AllocationCounter allocations;
        game().runFor(6000, kLongFrameMs);
        EXPECT_EQ(allocations.getCount(), 0U);
    };
    waitForTurn();
    expectQuietFrames();
    checkDown();
    expectQuietFrames();
    // A reference taken in each frame and not given back would have pushed the count far beyond 2
    // by now.
    for (const ResourceId id : {IMAGE_FELT, IMAGE_SUITS, ALIAS_RANKS_RED, TEXT_POT})
        EXPECT_LE(app().getResMgr().getReferenceCount(id), 2);
}

} // namespace
