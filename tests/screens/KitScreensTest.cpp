/*
 * Steps the general-purpose screens through time and input: menus, pictures, loading, the logo
 * movie, text entry, errors, waiting and rankings. A screen that has finished stays in place until
 * the next show() or removeAll(), so its result can still be read through the reference that
 * show() returned. Deadlines are tested from both sides, with a frame that stops one millisecond
 * short and another of one millisecond. Storage that breaks off and a clock that advances at each
 * reading stand in for missing resources and slow work.
 */
#include "CCriticalErrorScreen.h"
#include "CGraphicFont.h"
#include "CImageScreen.h"
#include "CMenuScreen.h"
#include "CNetworkAccessScreen.h"
#include "CRankingsScreen.h"
#include "CResLoadScreen.h"
#include "CTavMovieScreen.h"
#include "CTextEditScreen.h"
#include "ST_Home.h"
#include "ScreenFixture.h"
#include "ScriptedClock.h"

#include <algorithm>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class KitScreens : public ScreenFixture {};

// String items have no resource ids, so the chosen id is the item's index. An answer once given
// holds against later keys until clearResult().
TEST_F(KitScreens, AMenuOfStringsKeepsItsFirstAnswerUntilItIsAskedAgain) {
    const char16_t* const items[] = {u"one", u"two", u"three"};
    auto made = std::make_unique<CMenuScreen>(app());
    made->setStringItems(ScreenFrame::menu(TEXT_HELP_TITLE), TEXT_VERSUS, items);
    CMenuScreen& menu = show(std::move(made));
    EXPECT_THAT(m_menus.getRows(), ElementsAre("Help", "versus", "one", "two", "three"));

    // Up from the first item wraps to the last, index 2. The right soft key then chooses it, and
    // the left one, which means back, comes too late to count.
    m_game.pressKey(KEY_UP);
    m_game.pressKey(KEY_SOFT_RIGHT);
    m_game.pressKey(KEY_SOFT_LEFT);
    EXPECT_EQ(std::pair(menu.getResult(), menu.getChosenId()), std::pair(NODE_RESULT_OK, 2U));
    menu.clearResult();
    m_game.pressKey(KEY_SOFT_LEFT);
    EXPECT_EQ(std::pair(menu.getResult(), menu.getChosenId()), std::pair(NODE_RESULT_BACK, 0U));
}

// The long header fills the view, so the answers start out below it. Choosing one unseen must have
// no effect.
TEST_F(KitScreens, AMenuTakesNoAnswerUntilItsItemsAreInView) {
    const ResourceId answers[] = {TEXT_YES, TEXT_NO};
    auto made = std::make_unique<CMenuScreen>(app());
    made->setTextItems(ScreenFrame::menu(), TEXT_HELP_RULES_BODY, answers);
    const CMenuScreen& menu = show(std::move(made));
    m_game.pressKey(KEY_SELECT);
    EXPECT_EQ(menu.getResult(), NODE_RESULT_RUNNING);

    // Each pass scrolls one step and tries again; the limit of 200 ends the loop if the menu never
    // answers. The first choice accepted must be the first item.
    for (int line = 0; line < 200 && menu.getResult() == NODE_RESULT_RUNNING; ++line) {
        m_game.pressKey(KEY_DOWN);
        m_game.pressKey(KEY_SELECT);
    }
    EXPECT_EQ(menu.getChosenId(), TEXT_YES);
}

TEST_F(KitScreens, AMenuLeavesOneLineOfItsFontBetweenItsHeaderAndItsItems) {
    // The archive's font has no gap between its lines, so the test gives it one to tell a line from a glyph.
    constexpr size_t kLineGapOffset = 5;
    constexpr int8_t kLineGap = 3;
    const DataRef glyphs = app().getResMgr().getData(DATA_FONT_0_GLYPHS);
    // The payload is copied because the resource itself must stay as it is; the copy gets the gap
    // in its sixth byte.
    std::vector<uint8_t> spaced(glyphs->getPayload().begin(), glyphs->getPayload().end());
    spaced[kLineGapOffset] = static_cast<uint8_t>(kLineGap);
    CGraphicFont& font = *app().getFontMgr().getFont();
    // Reloads the game's own font object in place, so the menus made below are laid out with the
    // gap.
    ASSERT_TRUE(font.load(spaced));
    ASSERT_EQ(font.getLineHeight(), font.getHeight() + kLineGap);

    const ResourceId answers[] = {TEXT_NO, TEXT_YES};
    for (const ResourceId header : {TEXT_SOUND_QUESTION, TEXT_RESET_WARNING}) {
        auto made = std::make_unique<CMenuScreen>(app());
        made->setTextItems(ScreenFrame::menu(), header, answers);
        show(std::move(made));
        const CRect headerRect = m_menus.findAll<CTextWidget>().front()->getRect();
        const CRect firstItem = m_menus.findAll<CSelectItemWidget>().front()->getRect();
        // The distance must be the glyph height plus 3; a layout that used getHeight() would come
        // out 3 pixels short.
        EXPECT_EQ(firstItem.y - headerRect.getBottom(), font.getLineHeight()) << m_menus.getText(header);
    }
}

TEST_F(KitScreens, APictureStaysItsMinimumTimeAndIsThenReleased) {
    const CNode& screen = show(make<CImageScreen>(0xFF0000FF, IMAGE_TROPHY, 500, 2000));
    EXPECT_EQ(getFrame().getPixel(0, 0), 0x0000FFU);
    // The tap comes before the 500 ms minimum, so it is remembered and not obeyed at once. Its own
    // frames take 60 ms, which leaves 440: after 439 the picture still stands, and one more
    // millisecond ends it.
    m_game.tap(5, 5);
    m_game.runFrame(439);
    EXPECT_EQ(screen.getResult(), NODE_RESULT_RUNNING);
    m_game.runFrame(1);
    EXPECT_EQ(screen.getResult(), NODE_RESULT_OK);

    // Others may hold the picture too, so the count is compared with its earlier value and not
    // with zero. The screen reference is dead once removeAll() has run.
    const int references = app().getResMgr().getReferenceCount(IMAGE_TROPHY);
    app().getRootNode().removeAll();
    EXPECT_EQ(app().getResMgr().getReferenceCount(IMAGE_TROPHY), references - 1);
}

TEST_F(KitScreens, LoadingWaitsForItsDelayThenWorksThroughKeysetAndSpritesInSlices) {
    // Leaves a sprite request waiting, so that the loading has sprites to work off as well as the
    // keyset.
    app().getSpriteHome().loadArchetypeCharacter(0, 0);
    auto made = make<CResLoadScreen>(IMAGE_LOADING, TEXT_HELP_TITLE);
    made->configure(KEYSET_STARTUP, 100);
    const CResLoadScreen& screen = show(std::move(made));
    const host::scripted::Frame withoutBar = getFrame();
    // Until the delay of 100 ms is over nothing may change on screen; a load that is done by then
    // would show no bar.
    m_game.runFrame(99);
    EXPECT_EQ(findChanges(&withoutBar), Extent{});
    m_game.runFrame(1);
    EXPECT_NE(findChanges(&withoutBar), Extent{});

    std::vector<int> percents;
    // Time now passes within a frame, so each slice of work uses up its share early and the
    // loading spreads over many frames. The setting outlives the screen and must go back to 0.
    host::scripted::setTimePerReading(20);
    m_menus.waitUntil([&] {
        percents.push_back(screen.getPercent());
        return screen.getResult() == NODE_RESULT_OK;
    });
    host::scripted::setTimePerReading(0);
    // The percentage may stand still but never fall, and more than five different values show that
    // the work was really divided.
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_GT(std::set(percents.begin(), percents.end()).size(), 5U);
    EXPECT_FALSE(screen.hasFailed());
    EXPECT_EQ(app().getSpriteHome().getWaitingCount(), 0);
    EXPECT_THAT(m_menus.surveyShapes("progress"), IsEmpty());
}

TEST_F(KitScreens, ALoadingScreenSetsItsTextAndItsBarOneGapBelowThePicture) {
    constexpr int kGap = 5;
    const CSoftwareImage* picture = app().getResMgr().pinImage(IMAGE_LOADING);
    const int lineHeight = app().getFontMgr().getFont()->getHeight();
    // Where the bar comes out once the loading starts.
    const auto showBar = [&](ResourceId text) {
        auto made = make<CResLoadScreen>(IMAGE_LOADING, text);
        made->configure(KEYSET_STARTUP, 100);
        show(std::move(made));
        const host::scripted::Frame withoutBar = getFrame();
        m_game.runFrame(100);
        return findChanges(&withoutBar);
    };
    for (const host::Size shape : {host::Size{240, 320}, host::Size{320, 240}}) {
        m_game.resizeScreen(shape);
        m_game.runFrame();
        // The picture is centred and the gap comes below it: one 100 high on a screen of 320 would
        // give 110 + 100 + 5 = 215.
        const int below = (shape.height - picture->getHeight()) / 2 + picture->getHeight() + kGap;
        const Extent bar = showBar(kNoResource);
        EXPECT_GE(bar.top, below);

        // The text takes the picture's height, and shows as many whole lines as fit in it.
        const Extent barWithText = showBar(TEXT_HELP_RULES_BODY);
        // Measured against black, so it takes in all that is drawn. The text must end inside the
        // height allowed for it, but less than one line short of it.
        const int textBottom = findChanges().bottom;
        EXPECT_LE(textBottom, below + picture->getHeight());
        EXPECT_GT(textBottom, below + picture->getHeight() - lineHeight);
        // The text must not push the bar out of its place.
        EXPECT_EQ(barWithText, bar);
    }
}

TEST_F(KitScreens, LoadingThatIsStoppedNeverStartsAndOneThatFailsStillEnds) {
    const auto load = [&]() -> CResLoadScreen& {
        auto made = std::make_unique<CResLoadScreen>(app());
        made->configure(KEYSET_STARTUP, 100);
        return show(std::move(made));
    };
    CResLoadScreen& stopped = load();
    // Stopped within its delay, the screen must do no work however much time follows. The next
    // load() destroys it.
    EXPECT_TRUE(stopped.stop());
    m_game.runFor(1000);
    EXPECT_EQ(stopped.getPercent(), 0);

    const CResLoadScreen& failing = load();
    // The storage breaks off after the screen is up, so it is the loading itself that fails. The
    // result is OK even then, and hasFailed() is what tells the two endings apart.
    m_handset.storage.interruptAtStep(0);
    m_game.runFor(300);
    EXPECT_TRUE(failing.hasFailed());
    EXPECT_EQ(failing.getResult(), NODE_RESULT_OK);
}

TEST_F(KitScreens, TheLogoHopsInAndIsJoinedByItsOtherPieces) {
    const CNode& movie = show(std::make_unique<CTavMovieScreen>(app()));
    const Extent first = findChanges();
    m_game.runFrame(100);
    const Extent rising = findChanges();
    // Eleven frames of 100 ms bring the movie to 1200 ms, where the first piece is at rest; the
    // frame after goes on to 1400.
    m_game.runFor(1100, 100);
    const Extent twoPieces = findChanges();
    m_game.runFrame(200);
    const Extent whole = findChanges();

    // The first piece starts at (219, 110), is half way to (208, -19) after 100 ms, and rests at (52, 110).
    EXPECT_EQ(first.left - twoPieces.left, 219 - 52);
    // Half way from 219 to 208 is 213.5, which is 5 whole columns to the left.
    EXPECT_EQ(first.left - rising.left, 5);
    EXPECT_GT(first.top - rising.top, 50);
    EXPECT_LE(twoPieces.right, 133);
    EXPECT_GT(whole.right, 160);

    // Three frames of 533 ms lead from 1400 to 2999, and the last millisecond completes 3000. The
    // screen must then be black and the picture gone from the cache.
    m_game.runFor(1599, 533);
    EXPECT_EQ(movie.getResult(), NODE_RESULT_RUNNING);
    m_game.runFrame(1);
    EXPECT_EQ(movie.getResult(), NODE_RESULT_OK);
    EXPECT_EQ(findChanges(), Extent{});
    EXPECT_FALSE(app().getResMgr().isCached(IMAGE_LOGO_LEFT));
}

TEST_F(KitScreens, AMovieSkipsFromCueToCueAndEndsWithoutItsPictures) {
    show(std::make_unique<CTavMovieScreen>(app()));
    m_game.runFor(1500, 500);
    const Extent atTheCue = findChanges();

    // The first confirm jumps from the cue at 0 to the one at 1500, where the picture must match
    // that of a movie played to the same time. With no cue left, the second one ends the movie.
    constexpr int32_t kCuesMs[] = {0, 1500};
    const CNode& movie =
        show(std::make_unique<CTavMovieScreen>(app(), Movie{getLogoMovie().scripts, kCuesMs}));
    m_menus.confirm();
    EXPECT_EQ(findChanges(), atTheCue);
    EXPECT_EQ(movie.getResult(), NODE_RESULT_RUNNING);
    m_menus.confirm();
    EXPECT_EQ(movie.getResult(), NODE_RESULT_OK);

    // Without its pictures the movie must be over by its first frame, which takes no time, so that
    // it cannot hold up the game.
    m_handset.storage.interruptAtStep(0);
    EXPECT_EQ(show(std::make_unique<CTavMovieScreen>(app())).getResult(), NODE_RESULT_OK);
}

TEST_F(KitScreens, DigitsTypeOnTheTextEntryScreen) {
    auto made =
        make<CTextEditScreen>(ScreenFrame::menu(TEXT_CAREER_TITLE), TEXT_ACTION_AMOUNT, 8, InputMode::Digits);
    int32_t value = 0;
    // The number is set before the screen is shown. Until then there is no text to read, and
    // reading it as a number is refused.
    made->setInitialNumber(-12);
    EXPECT_EQ(made->getText(), nullptr);
    EXPECT_EQ(made->getTextAsInteger(value), RESULT_BAD_ARGUMENT);

    const CTextEditScreen& amount = show(std::move(made));
    for (const KeyCode key : {KEY_5, KEY_2})
        m_game.pressKey(key);
    EXPECT_EQ(amount.getResult(), NODE_RESULT_RUNNING);
    EXPECT_EQ(amount.getTextAsInteger(value), RESULT_OK);
    // The digits are added to the end of the initial text: "-12" becomes "-125" and then "-1252".
    EXPECT_EQ(value, -1252);
    EXPECT_THAT(m_menus.surveyShapes("text-entry"), IsEmpty());
    MenuPlayer(m_game, MenuPlayer::Input::Stylus).confirm();
    EXPECT_EQ(amount.getResult(), NODE_RESULT_OK);

    made = make<CTextEditScreen>(ScreenFrame::menu(), TEXT_DEFAULT_PLAYER_NAME, 10, InputMode::Letters);
    made->setInitialText(u"AD");
    const CTextEditScreen& name = show(std::move(made));
    m_game.pressKey(KEY_2);
    EXPECT_EQ(ScreenReader::toUtf8(name.getText()), "ADA");
}

TEST_F(KitScreens, ACriticalErrorYieldsOnlyToItsTimeOut) {
    for (const int timeOutMs : {3000, CCriticalErrorScreen::kNoTimeOut}) {
        const CNode& screen =
            show(make<CCriticalErrorScreen>(app().getFontMgr().getFont(), u"Out of memory", timeOutMs));
        // Neither key may close the screen, but the time they take counts: 60 ms each, so 2880 of
        // the 3000 are left. With kNoTimeOut it must still be running at the end.
        m_menus.confirm();
        m_menus.back();
        m_game.turn();
        m_game.runFor(2879, 1);
        EXPECT_EQ(screen.getResult(), NODE_RESULT_RUNNING);
        EXPECT_GT(findChanges().right, 50);
        EXPECT_LE(findChanges().bottom, app().getFontMgr().getFont()->getHeight());
        m_game.runFrame(1);
        EXPECT_EQ(screen.getResult(), timeOutMs > 0 ? NODE_RESULT_OK : NODE_RESULT_RUNNING);
    }
}

TEST_F(KitScreens, TheWaitingCardChangesOnceASecond) {
    const CNode& screen = show(make<CNetworkAccessScreen>(ScreenFrame::form(TEXT_HELP_TITLE), TEXT_VERSUS));
    EXPECT_THAT(m_menus.surveyShapes("network"), IsEmpty());
    const host::scripted::Frame first = getFrame();
    m_game.runFrame(999);
    EXPECT_EQ(findChanges(&first), Extent{});
    m_game.runFrame(1);
    const Extent card = findChanges(&first);
    // The change is confined to columns 107 to 132, centred on 120, so nothing but the card is
    // redrawn differently.
    EXPECT_TRUE(card.left >= 107 && card.left < card.right && card.right <= 133);
    m_menus.back();
    EXPECT_EQ(screen.getResult(), NODE_RESULT_BACK);
}

TEST_F(KitScreens, RankingsSetTheirSecondColumnFlushRight) {
    // Lays the six cells out row by row as three rows of two; a null cell is left empty.
    const auto showCells = [&](std::span<const char16_t* const> cells) {
        show(make<CRankingsScreen>(ScreenFrame::page(TEXT_STATS_TITLE), cells, 3, 2));
    };
    const char16_t* const none[6] = {};
    const char16_t* const names[6] = {u"Ada", nullptr, u"Bartholomew", nullptr, u"Cy", nullptr};
    const char16_t* const shortScore[6] = {nullptr, u"8"};
    const char16_t* const scores[6] = {nullptr, u"8", nullptr, u"88888", nullptr, u"888"};
    const char16_t* const both[6] = {u"Ada", u"54000", u"Bartholomew", u"4500", u"Cy", u"20"};

    // The grid without cells is the baseline, so filling one column at a time shows where that
    // column alone is drawn.
    showCells(none);
    const host::scripted::Frame empty = getFrame();
    showCells(names);
    EXPECT_LE(findChanges(&empty).left, 3);
    showCells(shortScore);
    const Extent oneDigit = findChanges(&empty);
    showCells(scores);
    // One digit and five must end at the same column, which tells flush right from merely starting
    // in the same place.
    EXPECT_EQ(findChanges(&empty).right, oneDigit.right);
    EXPECT_NEAR(oneDigit.right, 237, 1);
    showCells(both);
    EXPECT_THAT(m_menus.surveyShapes("rankings"), IsEmpty());
    // The cells are arrays local to this test, while the fixture lives on after it, so the screen
    // has to go first.
    app().getRootNode().removeAll();
}

} // namespace
