/*
 * Plays the game through scripted keys, stylus and storage, and checks what is shown, heard and
 * saved. The start-up tests begin at the language menu, the menu tests on the main menu with a
 * prepared career. A launch replaces the running game but keeps the handset, so a run finds the
 * files that earlier ones wrote, and many tests rely on that order. Random input and a tour in
 * three languages then reach further screens and changes of shape.
 */
#include "CAboutScreen.h"
#include "CBracketScreen.h"
#include "CCareerSetupScreen.h"
#include "CGameDisplay.h"
#include "CGameResultScreen.h"
#include "CGameScreen.h"
#include "CImageScreen.h"
#include "CMenuScreen.h"
#include "COptionsScreen.h"
#include "CResLoadScreen.h"
#include "CSignatureChipScreen.h"
#include "CStatsScreen.h"
#include "CTableSetupScreen.h"
#include "CTavMovieScreen.h"
#include "CTextScreen.h"
#include "CUtility.h"
#include "CVersusSetupScreen.h"
#include "ICMediaPlayer.h"
#include "PlatformTime.h"
#include "ST_Home.h"
#include "SceneFixture.h"
#include "ScriptedDebug.h"

#include <random>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StartUp : public SceneFixture {};

TEST_F(StartUp, AFirstRunGoesFromTheLanguageMenuToAFinishedMatchAndASecondFindsItsState) {
    for (const Input input : {Input::Keys, Input::Stylus}) {
        // Storage outlives a launch, so the game saved in the pass with keys has to go, or the
        // pass with the stylus would not be a first run.
        m_handset.storage.erase("savegame.dat");
        launch(input);
        ASSERT_TRUE(m_menus->passOpening());
        EXPECT_TRUE(m_menus->shows(TEXT_WELCOME));
        const CareerRecord profile = readSavedCareer();
        EXPECT_EQ(profile.getPlayerName(), u"Player");
        EXPECT_EQ(profile.bracket[0], kPlayerEntrant);

        m_menus->confirm();
        ASSERT_TRUE(m_menus->startSingleMatch(GameType::PotLimit, 3));
        EXPECT_EQ(app().getGameStructure().getGameType(), GameType::PotLimit);
        EXPECT_EQ(app().getAIPlayer().getOpponent(), 3);
        ASSERT_TRUE(play(Outcome::Win));
        EXPECT_TRUE(m_menus->shows(TEXT_MATCH_WON));
        ASSERT_TRUE(m_menus->leaveResults() && m_menus->quit());
        EXPECT_EQ(m_game->close(), 0);

        // This run has to reach the main menu without a welcome. The bankroll is still the
        // starting one because a single match, even when won, leaves the career's money alone.
        launch(input);
        ASSERT_TRUE(m_menus->passOpening());
        EXPECT_TRUE(m_menus->shows(TEXT_MENU_QUIT));
        EXPECT_EQ(career().bracket, profile.bracket);
        EXPECT_EQ(career().bankroll, kStartingBankroll);
    }
}

TEST_F(StartUp, LeftAloneTheLogoLastsThreeSecondsAndTheSplashTwo) {
    launch();
    ASSERT_TRUE(m_menus->choose("Deutsch") && m_menus->choose("Ja") && m_menus->isOn<CTavMovieScreen>());
    EXPECT_TRUE(isAnythingAudible());
    uint32_t start = platformGetTickCount();
    ASSERT_TRUE(m_menus->waitFor<CResLoadScreen>());
    // Time advances in frames, so the change of screen may be noticed up to one frame away from
    // the three seconds.
    EXPECT_NEAR(platformGetTickCount() - start, 3000, GameDriver::kFrameMs);
    EXPECT_FALSE(isAnythingAudible());

    ASSERT_TRUE(m_menus->waitFor<CImageScreen>());
    start = platformGetTickCount();
    // The clock was read before the turn: the splash has to fetch its landscape picture and still
    // end two seconds after it appeared, not after it was turned.
    m_game->turn();
    m_game->runFrame();
    EXPECT_TRUE(app().getResMgr().isCached(IMAGE_SPLASH_LANDSCAPE));
    ASSERT_TRUE(m_menus->waitFor<CTextScreen>());
    EXPECT_NEAR(platformGetTickCount() - start, 2000, GameDriver::kFrameMs);
}

TEST_F(StartUp, BackingOutOfAnyStepEndsTheProgram) {
    // These are the language menu, the sound question, the logo, the splash and the welcome. With
    // steps at 3, three confirmations lead to the splash, and Back is pressed there.
    constexpr int kStepsBeforeTheMainMenu = 5;
    for (int steps = 0; steps < kStepsBeforeTheMainMenu; ++steps) {
        launch();
        for (int step = 0; step < steps; ++step) {
            m_menus->confirm();
            // The loading screen between logo and splash is not a step of its own, so it has to
            // pass before the next press.
            m_menus->waitUntil([&] { return !m_menus->isOn<CResLoadScreen>(); });
        }
        ASSERT_FALSE(m_game->hasQuit());
        m_menus->back();
        EXPECT_TRUE(m_game->hasQuit()) << steps;
        EXPECT_EQ(m_game->close(), 0);
    }
}

TEST_F(StartUp, TheSoundAnswerHoldsForOneRunAndYesSwitchesVibrationOff) {
    for (const bool withSound : {false, true}) {
        // This run only stores preferences with vibration on. Otherwise the check after a Yes
        // could pass merely because vibration was off to begin with.
        launch();
        app().getOptionsMgr().setVibrationOn(true);
        ASSERT_TRUE(app().getOptionsMgr().save());
        const auto preferences = m_handset.storage.get("prefs.dat");

        launch();
        ASSERT_TRUE(m_menus->startUp(0, withSound));
        EXPECT_EQ(ICMediaPlayer::getInstance()->isSoundOn(), withSound);
        EXPECT_EQ(ICMediaPlayer::getInstance()->isVibrationOn(), !withSound);
        EXPECT_EQ(m_handset.speaker.getSounds().empty(), !withSound);
        // The file has to stay byte for byte as it was, with vibration on, even where the answer
        // has switched it off in the running game.
        EXPECT_EQ(m_handset.storage.get("prefs.dat"), preferences);
    }
}

TEST_F(StartUp, ADamagedSavedGameIsReportedAndStartsAfresh) {
    prepareCareer([](CareerRecord& record) { record.bankroll = 77777; });
    // The career record fills the end of the file, so flipping the lowest bit of the last byte
    // damages the record itself. The one-byte fallback keeps back() valid if there is no file.
    auto file = m_handset.storage.get("savegame.dat").value_or(std::vector<uint8_t>(1));
    file.back() ^= 1;
    m_handset.storage.put("savegame.dat", file);

    launch();
    ASSERT_TRUE(m_menus->passOpening());
    EXPECT_TRUE(m_menus->shows(TEXT_CAREER_DAMAGED));
    m_menus->confirm();
    EXPECT_EQ(readSavedCareer().bankroll, kStartingBankroll);
    EXPECT_TRUE(m_menus->startCareerMatch(GameType::NoLimit));
}

TEST_F(StartUp, AProfileThatCannotBeSavedIsReportedBeforeTheWelcome) {
    // Locked before the launch, because a first run saves its new profile before the welcome. The
    // failure must not prevent play: a career match can still be started.
    m_handset.storage.isReadOnly = true;
    launch();
    ASSERT_TRUE(m_menus->passOpening());
    EXPECT_TRUE(m_menus->shows(TEXT_CAREER_NOT_SAVED_BODY));
    m_menus->confirm();
    EXPECT_TRUE(m_menus->shows(TEXT_WELCOME));
    m_menus->confirm();
    EXPECT_TRUE(m_menus->startCareerMatch(GameType::Limit));
}

class Menus : public SceneFixture {
protected:
    // The launch inside prepareCareer only serves to write the saved game. The second one reads it
    // back, so startUp finds a returning player and ends on the main menu.
    void SetUp() override {
        prepareCareer([](CareerRecord&) {});
        launch();
        ASSERT_TRUE(m_menus->startUp());
    }
};

TEST_F(Menus, BackOnTheMainMenuAsksBeforeQuitting) {
    m_menus->back();
    EXPECT_THAT(m_menus->getRows(), ElementsAre("Quit the game?", "No", "Yes"));
    // The cursor starts on No, so a hasty confirmation keeps the game running.
    m_menus->confirm();
    EXPECT_FALSE(m_game->hasQuit());
    EXPECT_TRUE(m_menus->quit());
}

TEST_F(Menus, OptionsAreHeardAtOnceAndKeptOnlyWhenConfirmed) {
    const ICMediaPlayer& speaker = *ICMediaPlayer::getInstance();
    const int stored = app().getOptionsMgr().getVolume();
    const auto preferences = m_handset.storage.get("prefs.dat");

    ASSERT_TRUE(m_menus->choose(TEXT_MENU_OPTIONS) && m_menus->turnTo(0, TEXT_SOUND_OFF));
    EXPECT_FALSE(isAnythingAudible());
    ASSERT_TRUE(m_menus->turnTo(0, TEXT_SOUND_ON));
    EXPECT_TRUE(isAnythingAudible());
    // One press more than kMaxVolume brings any volume down to 0 and shows that it stops there.
    // One press up makes 1, and one turn of the volume line makes 2.
    for (int press = 0; press <= COptionsMgr::kMaxVolume; ++press)
        m_game->pressKey(KEY_VOLUME_DOWN);
    m_game->pressKey(KEY_VOLUME_UP);
    ASSERT_TRUE(m_menus->turn(1, SlideDirection::ToNext));
    EXPECT_THAT(m_menus->getRows(), ElementsAre("Options", "Sound: on", "Volume: 2"));
    EXPECT_EQ(speaker.getVolume(), 2);
    // Back undoes the changes made by the volume keys as well as those made on the lines, and
    // nothing has been written.
    m_menus->back();
    EXPECT_EQ(speaker.getVolume(), stored);
    EXPECT_EQ(m_handset.storage.get("prefs.dat"), preferences);

    // On the main menu the key's change holds and the options start from it: with 5 stored, the
    // key makes 4, the line makes 3, and confirming saves 3 for the next run.
    m_game->pressKey(KEY_VOLUME_DOWN);
    EXPECT_EQ(speaker.getVolume(), stored - 1);
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_OPTIONS) && m_menus->turn(1, SlideDirection::ToPrevious));
    m_menus->confirm();
    launch();
    EXPECT_EQ(app().getOptionsMgr().getVolume(), stored - 2);
    EXPECT_FALSE(app().getOptionsMgr().isVibrationOn());
}

TEST_F(Menus, KeysThatFollowTheAnswerToTheOptionsChangeNothing) {
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_OPTIONS) && m_menus->turn(1, SlideDirection::ToPrevious));
    const int volume = ICMediaPlayer::getInstance()->getVolume();
    // Select confirms the options. If the closing screen still took the other keys, Back would
    // restore the old volume or Left would lower it further.
    pressInOneFrame({KEY_SELECT, KEY_BACK, KEY_LEFT});
    EXPECT_EQ(ICMediaPlayer::getInstance()->getVolume(), volume);
    launch();
    EXPECT_EQ(app().getOptionsMgr().getVolume(), volume);
}

TEST_F(Menus, OptionsThatCannotBeSavedLastForTheRun) {
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_OPTIONS) && m_menus->turnTo(0, TEXT_SOUND_OFF));
    // Locked only once the options are open, so that the failure falls on confirming them. The
    // chosen setting still has to stay in force afterwards.
    m_handset.storage.isReadOnly = true;
    m_menus->confirm();
    EXPECT_TRUE(m_menus->shows(TEXT_OPTIONS_NOT_SAVED_BODY));
    m_menus->confirm();
    EXPECT_TRUE(m_menus->shows(TEXT_MENU_QUIT));
    EXPECT_FALSE(app().getOptionsMgr().isSoundOn());
}

TEST_F(Menus, MoreOpponentsAreOfferedAsTheCareerAdvances) {
    using Offer = std::vector<std::pair<int32_t, int32_t>>; // Each opponent, with its difficulty.
    // The offer is always a front part of this list: three opponents at level 0, four at level 1,
    // and all six at levels 2 and 3.
    const Offer all = {{2, 0}, {3, 0}, {4, 0}, {5, 1}, {0, 2}, {1, 2}};
    for (const auto& [highest, count] : {std::pair{0, 3}, {1, 4}, {2, 6}, {3, 6}}) {
        prepareCareer([level = highest](CareerRecord& record) { record.highestLevel = level; });
        ASSERT_TRUE(m_menus->startUp() && m_menus->choose(TEXT_MENU_SINGLE_MATCH));
        Offer offered;
        // The walk ends on the opponent it starts with, so each is noted before the test. At level
        // 0 it notes 2, 3 and 4, and the third turn comes round to 2.
        do {
            offered.emplace_back(app().getAIPlayer().getOpponent(), app().getAIPlayer().getDifficulty());
            ASSERT_TRUE(m_menus->turn(0, SlideDirection::ToNext));
        } while (app().getAIPlayer().getOpponent() != all.front().first);
        EXPECT_EQ(offered, Offer(all.begin(), all.begin() + count));
        ASSERT_TRUE(m_menus->choose(TEXT_CAREER_BACK));
        EXPECT_TRUE(m_menus->shows(TEXT_MENU_QUIT));
    }
}

TEST_F(Menus, TheOpponentsLoadingCanBePausedAndTheTablePausesWhenTheWindowIsLeft) {
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_SINGLE_MATCH));
    m_menus->confirm();
    ASSERT_TRUE(m_menus->isOn<CResLoadScreen>());
    m_menus->back();
    ASSERT_TRUE(m_menus->choose(TEXT_PAUSE_RESUME) && m_menus->waitFor<CGameScreen>());

    // Something has to be audible first, or the silence checked during the pause would prove
    // nothing.
    ASSERT_TRUE(m_menus->waitUntil([&] { return isAnythingAudible(); }));
    m_game->deactivate();
    m_game->activate();
    ASSERT_TRUE(m_menus->waitFor<CMenuScreen>());
    EXPECT_FALSE(isAnythingAudible());
    ASSERT_TRUE(m_menus->choose(TEXT_PAUSE_QUIT_MATCH) && m_menus->choose(TEXT_NO));
    ASSERT_TRUE(m_menus->choose(TEXT_PAUSE_RESUME));
    EXPECT_TRUE(m_menus->abandonMatch());
}

TEST_F(Menus, NoPressOrTapThatTheClosingPauseMenuGetsReachesTheTable) {
    ASSERT_TRUE(m_menus->startSingleMatch(GameType::Limit, 2));
    const TablePlayer player(*m_game, Input::Keys);
    while (!player.isMyTurn())
        m_game->runFrame();
    const CRect firstLine = app().getGameDisplay().getActionMenu().getView().getLineRect(0);
    const CRect screen = CUtility::getScreenRect();

    // Each arrives in the frame after the menu was answered, while it is still to be seen.
    const std::function<void()> stragglers[] = {
        [&] { m_game->pressKey(KEY_SELECT); },
        [&] { m_game->pressKey(KEY_3); },
        [&] { m_game->tap(screen.width - 2, screen.height - 2); },
        [&] { m_game->tap(firstLine.x + 2, firstLine.y + 2); },
    };
    for (const auto& straggler : stragglers) {
        m_menus->back();
        // One frame lets the menu take the answer but not yet leave the screen, and the check
        // below makes sure the straggler falls into that gap. As none may act on the table, it is
        // still the player's turn when the next round opens the menu again.
        m_game->keyDown(KEY_SELECT);
        m_game->keyUp(KEY_SELECT);
        m_game->runFrame();
        ASSERT_TRUE(m_menus->isOn<CMenuScreen>());
        straggler();
        // The loop variable refers to the array's own element, so subtracting the array gives its
        // index.
        ASSERT_TRUE(player.isMyTurn()) << "straggler " << &straggler - stragglers;
    }
}

TEST_F(Menus, AnOpponentThatCannotBeLoadedEndsTheProgramInOrder) {
    const host::scripted::DebugCapture output;
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_SINGLE_MATCH));
    m_menus->confirm();
    // The confirmation has already started the loading, so the storage fails during it. The
    // program then has to close with code 1, where a normal quit gives 0, and report exactly one
    // error.
    m_handset.storage.interruptAtStep(0);
    ASSERT_TRUE(m_menus->waitUntil([&] { return m_game->hasQuit(); }));
    EXPECT_EQ(m_game->close(), 1);
    EXPECT_THAT(output.errors, ElementsAre(HasSubstr("the opponent could not be loaded")));
}

TEST_F(Menus, AnOpponentWhoseMovesCannotBeLoadedEndsItToo) {
    const host::scripted::DebugCapture output;
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_SINGLE_MATCH));
    // With the pictures at hand, only the animation machine is left to read.
    const OpponentInfo opponent = AIPlayer::getOpponentInfo(app().getAIPlayer().getOpponent());
    ST_Home& sprites = app().getSpriteHome();
    sprites.loadArchetypeCharacter(opponent.archetype, opponent.variant);
    bool failed = false;
    // INT32_MAX lets one call take the whole queue. A picture still waiting would make the storage
    // failure below hit the pictures again, as in the test before.
    sprites.loadPendingImages(INT32_MAX, failed);
    ASSERT_EQ(sprites.getWaitingCount(), 0);

    m_handset.storage.interruptAtStep(0);
    m_menus->confirm();
    ASSERT_TRUE(m_menus->waitUntil([&] { return m_game->hasQuit(); }));
    EXPECT_EQ(m_game->close(), 1);
    EXPECT_THAT(output.errors, ElementsAre(HasSubstr("the opponent could not be loaded")));
}

/// Presses, taps and turns at random, often several times within one frame.
void fumble(GameDriver& game, std::mt19937& random) {
    constexpr KeyCode kKeys[] = {KEY_UP,        KEY_DOWN,       KEY_DOWN,     KEY_LEFT,
                                 KEY_RIGHT,     KEY_SELECT,     KEY_BACK,     KEY_SELECT,
                                 KEY_SOFT_LEFT, KEY_SOFT_RIGHT, KEY_VOLUME_UP};
    const host::Size size = game.getHandset().display.mode.size;
    // Yields 0 to limit - 1, so limit must not be 0. The C++ standard fixes the numbers of
    // std::mt19937, so a seed gives the same sequence each time.
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    for (int count = below(4); count > 0; --count) {
        // Of the hundred values, 0 to 64 press a key, 65 to 97 drag the stylus up or down, 98
        // turns the handset, and 99 sends the game away and back.
        if (const int kind = below(100); kind < 65) {
            const KeyCode key = kKeys[below(std::size(kKeys))];
            game.keyDown(key);
            game.keyUp(key);
        } else if (kind < 98) {
            const int x = below(size.width);
            game.stylusDown(x, below(size.height));
            game.stylusMove(x, below(size.height));
            game.stylusUp(x, below(size.height));
        } else if (kind < 99) {
            game.turn();
        } else {
            game.deactivate();
            game.activate();
        }
    }
    game.runFrame(below(300));
}

TEST_F(Menus, NoFumblingBreaksTheGameOrTheSavedCareer) {
    const host::scripted::DebugCapture output;
    for (uint32_t seed = 0; seed < 6; ++seed) {
        std::mt19937 random(seed);
        prepareFinal(static_cast<FinalProgress>(seed % kFinalRoundCount), 11000);
        ASSERT_TRUE(m_menus->startUp());
        for (int frame = 0; frame < 300 && !m_game->hasQuit(); ++frame)
            fumble(*m_game, random);
        // This must hold whether the fumbling quit the game or the 300 frames ran out in the
        // middle of play. The career is read from storage only after the run is closed.
        EXPECT_EQ(m_game->close(), 0);
        EXPECT_TRUE(readSavedCareer().isValid());
    }
    EXPECT_THAT(output.assertions, IsEmpty());
}

/// Walks through every menu in one language, and turns and suspends each screen on the way.
class Tour : public SceneFixture, public testing::WithParamInterface<std::pair<int, MenuPlayer::Input>> {
protected:
    static constexpr bool kScrolls = true;

    // The rows are noted before the screen is turned and suspended, and must be the same
    // afterwards. A failed ASSERT leaves only this method, not the test that called it.
    template <typename Screen>
    void visit(const std::string& name, bool mayScroll = false) {
        ASSERT_TRUE(m_menus->isOn<Screen>()) << name;
        const std::vector<std::string> rows = m_menus->getRows();
        const std::string language(app().getResMgr().getLanguageCode(GetParam().first));
        EXPECT_THAT(m_menus->surveyShapes(name + "-" + language, mayScroll), IsEmpty());
        m_game->deactivate();
        m_game->activate();
        // No time passes in this frame, so coming back does not bring a timed screen such as the
        // logo nearer to its end.
        m_game->runFrame(0);
        EXPECT_TRUE(m_menus->isOn<Screen>()) << name;
        EXPECT_EQ(m_menus->getRows(), rows);
    }

    template <typename Screen>
    void open(ResourceId item, const std::string& name, bool mayScroll = false) {
        ASSERT_TRUE(m_menus->choose(item)) << name;
        visit<Screen>(name, mayScroll);
    }

    void begin() {
        launch(GetParam().second);
        ASSERT_TRUE(m_menus->startUp(GetParam().first));
    }
};

// Each language runs with one kind of input, the stylus with 1 and the keys with 0 and 2, so a
// failure in language 1 alone may come from either.
INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Values(std::pair{0, MenuPlayer::Input::Keys},
                                         std::pair{1, MenuPlayer::Input::Stylus},
                                         std::pair{2, MenuPlayer::Input::Keys}));

TEST_P(Tour, TheOpening) {
    launch(GetParam().second);
    visit<CMenuScreen>("languages");
    ASSERT_TRUE(m_menus->choose(ScreenReader::toUtf8(app().getResMgr().getLanguageName(GetParam().first))));
    visit<CMenuScreen>("sound");
    ASSERT_TRUE(m_menus->choose(TEXT_YES));
    // Half of the logo's three seconds, so that it is under way but not over when visited.
    m_game->runFor(1500);
    visit<CTavMovieScreen>("logo");
    m_menus->confirm();
    ASSERT_TRUE(m_menus->waitFor<CImageScreen>());
    visit<CImageScreen>("splash");
}

TEST_P(Tour, TheMainMenu) {
    // Without a saved game the opening leads to the welcome, which is visited too; begin() would
    // go on to the main menu.
    launch(GetParam().second);
    ASSERT_TRUE(m_menus->passOpening(GetParam().first));
    visit<CTextScreen>("welcome");
    m_menus->confirm();
    visit<CMenuScreen>("main");
    open<COptionsScreen>(TEXT_MENU_OPTIONS, "options");
    m_menus->back();
    open<CMenuScreen>(TEXT_MENU_RESET_CAREER, "reset");
    m_menus->back();
    open<CAboutScreen>(TEXT_MENU_ABOUT, "about", kScrolls);
    EXPECT_THAT(m_menus->getRows(), Contains(HasSubstr(" 1.0\n")));
    m_menus->confirm();
    open<CMenuScreen>(TEXT_MENU_QUIT, "quit");
    m_menus->back();
    open<CVersusSetupScreen>(TEXT_MENU_SINGLE_MATCH, "single");
    m_menus->back();

    open<CMenuScreen>(TEXT_MENU_HELP, "help");
    constexpr std::pair<ResourceId, ResourceId> kPages[] = {
        {TEXT_HELP_RULES_TITLE, TEXT_HELP_RULES_BODY},
        {TEXT_HELP_RANKINGS_TITLE, TEXT_HELP_RANKINGS_BODY},
        {TEXT_HELP_GAME_TYPES_TITLE, TEXT_HELP_GAME_TYPES_BODY},
        {TEXT_HELP_CAREER_TITLE, TEXT_HELP_CAREER_BODY},
        {TEXT_HELP_CONTROLS_TITLE, TEXT_HELP_CONTROLS_BODY},
        {TEXT_HELP_CHIPS_TITLE, TEXT_HELP_CHIPS_BODY},
    };
    // Confirming a page returns to the help menu, where the next one is chosen. The counter names
    // the surveys help1 to help6.
    for (int number = 1; const auto& page : kPages) {
        open<CTextScreen>(page.first, "help" + std::to_string(number++), kScrolls);
        EXPECT_THAT(m_menus->getRows(),
                    ElementsAre(m_menus->getText(page.first), m_menus->getText(page.second)));
        m_menus->confirm();
    }
    m_menus->back();
    EXPECT_TRUE(m_menus->quit());
}

TEST_P(Tour, TheCareer) {
    prepareCareer([](CareerRecord& record) {
        // Without earned chips the chip screen shows TEXT_NO_CHIPS_YET, so they are all filled in.
        // The level is raised for the walk through the tables.
        record.highestLevel = 2;
        record.chipEarned.fill(1);
    });
    begin();
    open<CCareerSetupScreen>(TEXT_MENU_CAREER, "career");
    open<CStatsScreen>(TEXT_CAREER_STATISTICS, "statistics", kScrolls);
    m_menus->confirm();
    ASSERT_TRUE(m_menus->choose(TEXT_CAREER_SIGNATURE_CHIPS));
    for (int chip = 0; chip < kSignatureChipCount; ++chip) {
        visit<CSignatureChipScreen>("chip" + std::to_string(chip));
        // The texts are found by adding the chip's number to the first identifier, so the
        // identifiers must follow one another in the order of the pages.
        EXPECT_TRUE(m_menus->shows(TEXT_CHIP_NAME_0 + chip) &&
                    m_menus->shows(TEXT_CHIP_DESCRIPTION_0 + chip));
        m_menus->turn(0, SlideDirection::ToNext);
    }
    m_menus->confirm();
    ASSERT_TRUE(m_menus->choose(TEXT_CAREER_PLAY));
    for (int level = 0; level < kLevelCount; ++level) {
        ASSERT_TRUE(m_menus->turnTo(1, TEXT_TABLE_0 + level));
        visit<CTableSetupScreen>("table" + std::to_string(level));
    }
    m_menus->back();
    EXPECT_TRUE(m_menus->choose(TEXT_CAREER_BACK) && m_menus->quit());
}

TEST_P(Tour, TheFinalAndThePauseMenu) {
    prepareFinal(FinalProgress::SemiFinal, 20000);
    begin();
    ASSERT_TRUE(m_menus->choose(TEXT_MENU_CAREER));
    open<CSignatureChipScreen>(TEXT_CAREER_SIGNATURE_CHIPS, "no-chips");
    EXPECT_TRUE(m_menus->shows(TEXT_NO_CHIPS_YET));
    m_menus->confirm();
    open<CTableSetupScreen>(TEXT_CAREER_PLAY, "play-on");
    open<CBracketScreen>(TEXT_YES, "bracket");
    m_menus->confirm();
    ASSERT_TRUE(m_menus->waitFor<CGameScreen>());
    m_game->runFor(6000, 500);

    m_menus->back();
    visit<CMenuScreen>("pause");
    open<CTextScreen>(TEXT_PAUSE_HELP, "pause-help", kScrolls);
    m_menus->back();
    open<COptionsScreen>(TEXT_MENU_OPTIONS, "pause-options");
    m_menus->back();
    open<CMenuScreen>(TEXT_PAUSE_QUIT_MATCH, "leave");
    ASSERT_TRUE(m_menus->choose(TEXT_YES));
    // Giving up a career match leads back to the career setup, not to the main menu.
    EXPECT_TRUE(m_menus->isOn<CCareerSetupScreen>());
}

} // namespace
