/*
 * Puts the career, bracket, chip, result and notice screens on a scripted handset and checks the
 * rows, pixels and sounds that come out. A test first writes the career record, the game structure
 * or the display's chip queue, then shows the screen, since that state is what the screen has to
 * tell. Showing a screen destroys the one before, so references to screens and widgets hold until
 * the next show. MatchScreens repeats its tests in three languages, playing a match to its end
 * where a result is needed.
 */
#include "CBracketScreen.h"
#include "CGameDisplay.h"
#include "CGameResultScreen.h"
#include "CSignatureChipScreen.h"
#include "CSignatureNotifyScreen.h"
#include "CStatsScreen.h"
#include "CTextScreen.h"
#include "CTutorialScreen.h"
#include "CVersusSetupScreen.h"
#include "ScreenFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using enum FinalProgress;
using enum PlayerType;

class CareerScreens : public ScreenFixture {};

TEST_F(CareerScreens, StatisticsShowEachCounterOnItsOwnRowAndScrollToTheLast) {
    career() = {};
    // With no hands and no showdowns both percentages would divide by zero; they must read 0%.
    show(make<CStatsScreen>(ScreenFrame::page()));
    EXPECT_THAT(m_menus.getRows(), IsSupersetOf({"Winning hand: 0%", "Showdowns won: 0%"}));

    // The counters that are printed as they stand all differ, so two swapped rows cannot pass.
    // Cups played is the sum 4 + 5 + 6 = 15. Two of three showdowns give 66%, rounded down. The
    // hands won and lost add up to more than an int32_t holds, and must still give 50%.
    career() = {.bankroll = 1,
                .matchesWon = 2,
                .matchesLost = 3,
                .finalsPlayed = 15,
                .finalsWon = 4,
                .secondPlaces = 5,
                .semiFinalsLost = 6,
                .showdowns = 3,
                .showdownsWon = 2,
                .handsWon = INT32_MAX,
                .handsLost = INT32_MAX,
                .bestBankroll = 7,
                .busts = 8};
    career().setPlayerName(u"Ada");
    show(make<CStatsScreen>(ScreenFrame::page()));
    EXPECT_THAT(m_menus.getRows(),
                ElementsAre("Statistics", "Ada", "- Matches -", "Won: 2", "Lost: 3", "- Midnight Cup -",
                            "Champion: 4", "Runner-up: 5", "Out in the semi-final: 6", "Cups played: 15",
                            "Winning hand: 50%", "Showdowns won: 66%", "Best bankroll: $7",
                            "Times gone bust: 8"));

    // One key press must bring the last row wholly into view: a row cut off at the edge would be
    // lower than its preferred height.
    CTextWidget& lastRow = *m_menus.findAll<CTextWidget>().back();
    EXPECT_FALSE(lastRow.isVisible());
    m_game.pressKey(KEY_DOWN);
    EXPECT_TRUE(lastRow.isVisible());
    EXPECT_EQ(lastRow.getRect().height, lastRow.getPreferredHeight());
}

TEST_F(CareerScreens, TheBracketsSelectionKeepsToTheRoundsReached) {
    // The digits in matches are match numbers, so the string is one character longer than keys.
    struct Walk {
        FinalProgress progress;
        std::string_view keys;
        std::string_view matches; ///< At the start, and after each key.
    };
    // From left to right the matches stand as 0 above 1, then 4, 6, 5, then 2 above 3. Keys 4 and
    // 6 move sideways, 2 and 8 up and down. Rounds not yet reached are stepped over: with the
    // semi-finals reached, 6 goes from match 4 straight to 5, while in the final it stops at 6 on
    // the way. The selection starts in the latest round, at 0, 4 or 6.
    constexpr Walk kWalks[] = {
        {QuarterFinal, "66824482", "022320010"},
        {SemiFinal, "668444866", "4523540145"},
        {Final, "44866668444", "640146523564"},
    };
    // Match n takes seats 2n and 2n + 1: seats 0 to 7 are the quarter-finals, 8 to 11 the
    // semi-finals, 12 and 13 the final.
    career().bracket = {6, 0, 1, 2, 3, 7, 4, 5, 6, 2, 3, 5, 6, 3};
    career().guestCaptionNameId = TEXT_ENTRANT_NAME_2;
    // The player and the guest have entrant numbers of their own; any other entrant is an offset
    // from the first opponent's name.
    const auto nameOf = [&](int seat) {
        const int32_t entrant = career().bracket[seat];
        return m_menus.getText(entrant == kPlayerEntrant  ? TEXT_DEFAULT_PLAYER_NAME
                               : entrant == kGuestEntrant ? TEXT_ENTRANT_NAME_2
                                                          : TEXT_OPPONENT_NAME_0 + entrant);
    };

    for (const Walk& walk : kWalks) {
        career().finalProgress = walk.progress;
        show(make<CBracketScreen>(ScreenFrame::page()));
        for (size_t step = 0; step <= walk.keys.size(); ++step) {
            if (step > 0)
                m_game.pressKey(static_cast<KeyCode>(walk.keys[step - 1]));
            // Match 4, for example, gives seats 8 and 9, which hold entrants 6 and 2.
            const int seat = 2 * (walk.matches[step] - '0');
            EXPECT_THAT(m_menus.getRows(), ElementsAre(nameOf(seat) + "\nversus\n" + nameOf(seat + 1)))
                << walk.keys << " after " << step;
        }
    }
}

// Chips 1, 4 and 8 are earned. Going left from chip 1 wraps round to 8, and going right from there
// wraps back to 1; chips not earned are passed over.
TEST_F(CareerScreens, ChipsSlideInFromEitherSideAndWrapAround) {
    career().chipEarned = {0, 1, 0, 0, 1, 0, 0, 0, 1};
    const CNode& screen = show(make<CSignatureChipScreen>(ScreenFrame::page(TEXT_CAREER_SIGNATURE_CHIPS)));
    for (const KeyCode key : {KEY_LEFT, KEY_RIGHT}) {
        // This has to be a copy, because getFrame() refers to the display's last frame, which the
        // next frame replaces.
        const host::scripted::Frame atRest = getFrame();
        m_game.keyDown(key);
        // A tenth of the slide catches the new chip while it has barely entered, so the changes
        // touch the edge it comes from and not yet the other.
        m_game.runFrame(CNavigatorWidget::kSlideMs / 10);
        m_game.keyUp(key);
        const Extent moved = findChanges(&atRest);
        EXPECT_EQ(moved.left == 0, key == KEY_LEFT);
        EXPECT_EQ(moved.right == getFrame().mode.size.width, key == KEY_RIGHT);
        m_game.runFor(CNavigatorWidget::kSlideMs + GameDriver::kFrameMs);
        EXPECT_TRUE(m_menus.shows(key == KEY_LEFT ? TEXT_CHIP_DESCRIPTION_8 : TEXT_CHIP_DESCRIPTION_1));
    }
    m_menus.confirm();
    EXPECT_EQ(screen.getResult(), NODE_RESULT_BACK);
}

// The two pixels lie one on each side of the screen. Moving right makes the left one redder and
// the right one less red, and half way through each must be near the mean of its start and end.
TEST_F(CareerScreens, PortraitsFadeIntoEachOtherEachOnItsOwnSide) {
    show(make<CVersusSetupScreen>(ScreenFrame::form(TEXT_SINGLE_MATCH_TITLE)));
    const auto look = [&] { return std::pair(getFrame().getPixel(70, 110), getFrame().getPixel(170, 110)); };
    const auto before = look();
    m_game.keyDown(KEY_RIGHT);
    m_game.runFrame(CNavigatorWidget::kSlideMs / 2);
    const auto midway = look();
    m_game.runFrame(CNavigatorWidget::kSlideMs / 2);
    const auto after = look();

    // Pixels come as 0xRRGGBB with nothing above the red, so the shift alone isolates it.
    const auto red = [](uint32_t pixel) { return static_cast<int>(pixel >> 16); };
    EXPECT_GT(red(after.first), red(before.first) + 40);
    EXPECT_GT(red(before.second), red(after.second) + 40);
    EXPECT_NEAR(red(midway.first), (red(before.first) + red(after.first)) / 2.0, 16);
    EXPECT_NEAR(red(midway.second), (red(before.second) + red(after.second)) / 2.0, 16);
    // A fade that left its own alpha behind would make whatever is drawn next translucent.
    EXPECT_EQ(app().getDrawAlpha(), 255);
}

// The display's queue is emptied before the career's pending chips, and each from its newest end,
// so the names come in the reverse order of the four calls.
TEST_F(CareerScreens, ChipsAreAnnouncedFromTheTableFirstAndTheLatestFirst) {
    career().addPendingChip(SignatureChip::SecondTableWon);
    career().addPendingChip(SignatureChip::Millionaire);
    app().getGameDisplay().queueChip(SignatureChip::FiveHandsInARow);
    app().getGameDisplay().queueChip(SignatureChip::RoyalFlush);
    for (const ResourceId name : {TEXT_CHIP_NAME_6, TEXT_CHIP_NAME_3, TEXT_CHIP_NAME_8, TEXT_CHIP_NAME_0}) {
        const CNode& notice = show(make<CSignatureNotifyScreen>(ScreenFrame::box(TEXT_NEW_CHIP_TITLE)));
        EXPECT_TRUE(m_menus.shows(name));
        m_game.tap(1, 1);
        EXPECT_EQ(notice.getResult(), NODE_RESULT_OK);
    }
    // Showing the notices has to take the chips off the record, or they would be announced again.
    EXPECT_EQ(career().pendingChipCount, 0);
}

/// The screens that come up in the course of a match, in one language and every shape.
class MatchScreens : public ScreenFixture, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already selected language 0, so this choice must come after it.
    MatchScreens() { app().getResMgr().selectLanguage(GetParam()); }

    void expectToFit(const std::string& name) {
        const std::string language(app().getResMgr().getLanguageCode(GetParam()));
        EXPECT_THAT(m_menus.surveyShapes(name + "-" + language), IsEmpty());
    }

    // Plays out a match in which the loser's whole stack goes in. It needs setupGame() first,
    // because the buy-in is read from the game structure, and the dealer must end the game before
    // the structure settles the match.
    void endMatch(PlayerType winner) {
        Dealer& dealer = app().getDealer();
        const int32_t buyIn = app().getGameStructure().getBuyIn();
        dealer.reset();
        dealer.addPlayer("AI", Computer, buyIn);
        dealer.addPlayer("EMBER", Human, buyIn);
        dealer.getPlayer(winner).getOpponent().commitChips(buyIn, false);
        dealer.endGame();
        app().getGameStructure().endMatch();
    }

    // The format must contain "%d": without it find() returns npos and replace() throws.
    std::string withAmount(ResourceId format, int32_t amount) const {
        std::string text = m_menus.getText(format);
        return text.replace(text.find("%d"), 2, std::to_string(amount));
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, MatchScreens, testing::Range(0, 3));

TEST_P(MatchScreens, TheResultTellsEveryOutcome) {
    // Stands for a match outside the career. It switches the career off, and is raised to 0 before
    // it reaches setupGame(), which gets no negative level.
    constexpr int32_t kSingleMatch = -1;
    struct Case {
        int32_t level;
        FinalProgress round;
        PlayerType winner;
        int32_t bankroll;
        std::string opening;
        ResourceId ending;
        GameType type = GameType::NoLimit;
    };
    const std::string lost = m_menus.getText(TEXT_CAREER_MATCH_LOST);
    const auto prize = [&](int32_t amount) { return withAmount(TEXT_PRIZE_FORMAT, amount); };
    // The bankroll decides between a plain loss and going bust. At level 1 a loss with 4500 leaves
    // the career alive, but with 4000 it ends it. At the final level 10000 is bust after a lost
    // quarter-final, whose prize is 0, yet not after a lost semi-final, which pays 10000.
    const Case cases[] = {
        {kSingleMatch, QuarterFinal, Human, 4500, "", TEXT_MATCH_WON},
        {kSingleMatch, QuarterFinal, Computer, 4500, "", TEXT_MATCH_LOST},
        {1, QuarterFinal, Human, 4500, withAmount(TEXT_CAREER_MATCH_WON_FORMAT, 3000), TEXT_MATCH_WON},
        {1, QuarterFinal, Computer, 4500, lost, TEXT_MATCH_LOST},
        {1, QuarterFinal, Computer, 4000, lost, TEXT_BUST_AFTER_TABLE},
        {kFinalLevel, QuarterFinal, Human, 10000, "", TEXT_QUARTER_FINAL_WON},
        {kFinalLevel, SemiFinal, Human, 10000, "", TEXT_SEMI_FINAL_WON},
        {kFinalLevel, Final, Human, 10000, prize(50000), TEXT_CHAMPION_NO_LIMIT},
        {kFinalLevel, Final, Human, 10000, prize(50000), TEXT_CHAMPION_POT_LIMIT, GameType::PotLimit},
        {kFinalLevel, Final, Human, 10000, prize(50000), TEXT_CHAMPION_LIMIT, GameType::Limit},
        {kFinalLevel, QuarterFinal, Computer, 20000, prize(0), TEXT_QUARTER_FINAL_LOST},
        {kFinalLevel, QuarterFinal, Computer, 10000, prize(0), TEXT_BUST_AFTER_FINAL},
        {kFinalLevel, SemiFinal, Computer, 10000, prize(10000), TEXT_SEMI_FINAL_LOST},
        {kFinalLevel, Final, Computer, 10000, prize(20000), TEXT_FINAL_LOST},
    };

    GameStructure& structure = app().getGameStructure();
    for (char letter = 'a'; const Case& match : cases) {
        // Both are written afresh for each case, so that none depends on what the previous match
        // left in the record.
        career().finalProgress = match.round;
        career().bankroll = match.bankroll;
        structure.setCareerActive(match.level != kSingleMatch);
        structure.setupGame(match.type, std::max(match.level, 0), true);
        endMatch(match.winner);

        show(make<CGameResultScreen>(ScreenFrame::page()));
        const ResourceId title =
            match.level == kFinalLevel ? TEXT_FINAL_RESULT_TITLE : TEXT_MATCH_RESULT_TITLE;
        EXPECT_THAT(m_menus.getRows(),
                    ElementsAre(m_menus.getText(title), match.opening + m_menus.getText(match.ending)));
        // The comparison counts as 1 or 0: one picture for the champion, none for any other
        // outcome.
        EXPECT_EQ(m_menus.findAll<CImageWidget>().size(), match.round == Final && match.winner == Human);
        const CBinRes* sound =
            app().getResMgr().pinSound(match.winner == Human ? SOUND_MATCH_WON : SOUND_MATCH_LOST);
        EXPECT_TRUE(std::ranges::equal(m_handset.speaker.getSounds().back().pcm, sound->getPayload()));
        expectToFit(std::string("result-") + letter++);
    }
}

TEST_P(MatchScreens, EveryNoticeFitsItsBoxOrItsPage) {
    for (int32_t page = 0; page < kTutorialPageCount; ++page) {
        app().getGameStructure().setTutorialPage(static_cast<TutorialPage>(page));
        show(make<CTutorialScreen>(ScreenFrame::box()));
        // The body texts of successive pages lie two ids apart, so page 3 has the first body's id
        // plus 6.
        EXPECT_THAT(m_menus.getRows(), Contains(m_menus.getText(TEXT_TUTORIAL_ACTION_MENU_BODY + 2 * page)));
        expectToFit("tutorial" + std::to_string(page));
    }
    for (const ScreenFrame frame :
         {ScreenFrame::box(TEXT_NEW_CHIP_TITLE), ScreenFrame::page(TEXT_NEW_CHIP_TITLE)}) {
        // Each notice uses up a chip, so the second frame needs a new one.
        career().addPendingChip(SignatureChip::FinalWonInEveryType);
        show(make<CSignatureNotifyScreen>(frame));
        expectToFit(frame.isBox() ? "chip-box" : "chip-page");
    }

    const auto showText = [&](const std::string& name, const ScreenFrame& frame, ResourceId body) {
        show(make<CTextScreen>(frame, body));
        expectToFit(name);
    };
    showText("not-saved", ScreenFrame::box(TEXT_CAREER_NOT_SAVED_TITLE), TEXT_CAREER_NOT_SAVED_BODY);
    showText("options-not-saved", ScreenFrame::page(TEXT_OPTIONS_NOT_SAVED_TITLE),
             TEXT_OPTIONS_NOT_SAVED_BODY);
    showText("bust", ScreenFrame::page(TEXT_BUST_TITLE), TEXT_BUST_BODY);
    showText("damaged", ScreenFrame::menu().with(WIDGET_FLAG_CENTRE_X), TEXT_CAREER_DAMAGED);
}

} // namespace
