/*
 * Tests the autoplayer from outside and from inside. The AutoplayProgram tests start the built
 * program through runProgram and judge its exit code, its two output streams and the files it
 * leaves. The AutoplayRun tests use the class directly, to read the heap figures and to damage a
 * running game on purpose. Since a fault ends the whole process, the damage is done in death
 * tests, whose child process dies in place of the test program.
 */
#include "AutoplayRun.h"
#include "CGameDisplay.h"
#include "Process.h"
#include "TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

// Keeps the directory of the program and swaps the file name, as the archive lies beside it.
fs::path getArchive() {
    return fs::path(AUTOPLAY_PROGRAM).replace_filename("kelm2.big");
}

struct Outcome {
    // Without an exit code this is empty, which equals no number, so a comparison with an expected
    // code fails.
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
};

// The program's path goes in front as argument 0, which AutoplayOptions::parse skips. The output
// is collected after the exit, when it is complete.
Outcome runProgram(std::vector<std::string> arguments, const fs::path& program = AUTOPLAY_PROGRAM) {
    arguments.insert(arguments.begin(), program);
    Process process(arguments);
    const std::optional<int> exitCode = process.waitForExit();
    return {exitCode, process.getOutput(), process.getErrors()};
}

TEST(AutoplayProgram, RefusesABadOptionInOneLine) {
    // Most of these are refused while parsing; 4294967296 is one more than a uint32_t holds. The
    // last of them gets through the parser and fails in the constructor of AutoplayRun, as nothing
    // can be made below /dev/null, and the language is checked against the game after its first
    // frame.
    const std::vector<std::string> cases[] = {
        {"--fast"},
        {"--play"},
        {"--play", "poker"},
        {"--seed", "-1"},
        {"--frames", "12x"},
        {"--matches", ""},
        {"--type", "stud"},
        {"--seed", "4294967296"},
        {"--screen", "1x1"},
        {"--depth", "24"},
        {"--language", "99"},
        {"--shots", "--debug"},
        {"--dir", "/dev/null/saves"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.front();
        EXPECT_THAT(outcome.errors, StartsWith("kelm2-autoplay: "));
        // Exactly one line break means that neither the usage nor a second complaint follows.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_EQ(outcome.output, "");
    }
    EXPECT_THAT(runProgram({"--help"}).output, StartsWith("Usage: kelm2-autoplay"));
}

TEST(AutoplayProgram, TheSameSeedGivesTheSameRun) {
    const auto play = [](const char* seed) {
        // Naming a type makes the monkey start a match right after each launch, so that 600 frames
        // are enough to come to a hand.
        return runProgram(
            {"--play", "monkey", "--type", "limit", "--frames", "600", "--debug", "--seed", seed});
    };
    const Outcome first = play("7");
    const Outcome again = play("7");
    EXPECT_EQ(first.exitCode, 0);
    // Shows that cards were dealt and logged, so the comparison below is not one of two empty
    // logs.
    EXPECT_THAT(first.errors, HasSubstr("Hand #1"));
    EXPECT_EQ(again.errors, first.errors);
    EXPECT_EQ(again.output, first.output);
    // A different seed has to show in the summary, or equal output would prove little.
    EXPECT_NE(play("8").output, first.output);
}

TEST(AutoplayProgram, LeavesItsSavesAndPicturesWhereItIsTold) {
    const TemporaryDirectory directory;
    const Outcome outcome = runProgram({"--play", "career", "--frames", "500", "--dir", directory / "saves",
                                        "--shots", directory / "shots"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_TRUE(fs::exists(directory / "saves" / "savegame.dat"));

    std::vector<std::string> shots;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory / "shots"))
        shots.push_back(entry.path().filename());
    // The substrings end in the screen's size and the extension, and leave open what stands before
    // the subject in a file name. Together they show that the career got from its setup to the
    // table.
    EXPECT_THAT(shots, AllOf(Contains(HasSubstr("CCareerSetupScreen-240x320.png")),
                             Contains(HasSubstr("table-deal-240x320.png"))));
}

TEST(AutoplayProgram, UsesTheArchiveBesideIt) {
    const TemporaryDirectory directory;
    const fs::path program = directory / "kelm2-autoplay";
    // Only the program is copied, so the first run finds no archive in the new directory.
    fs::copy_file(AUTOPLAY_PROGRAM, program);
    const Outcome missing = runProgram({}, program);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.errors, HasSubstr("kelm2.big"));

    // The temporary stream closes at the end of this statement, so the file is written before the
    // program starts. It passes the check for a regular file, and the run must still end with 1.
    std::ofstream(directory / "kelm2.big") << "no archive";
    EXPECT_EQ(runProgram({}, program).exitCode, 1);
}

TEST(AutoplayRun, TheHeapStaysSmallAndDoesNotGrowFromMatchToMatch) {
    constexpr int64_t kBudgetBytes = 6'000'000;
    // Cards and sounds are loaded when they are first needed, and kept.
    constexpr int64_t kLateLoadsBytes = 4'000;
    // These options do not come from parse, so neither limit is set and playOn goes on until the
    // result.
    AutoplayOptions options;
    options.screen = {{400, 240}, host::kLayout888};
    AutoplayRun run(options, getArchive());
    run.launch();
    MenuPlayer menus(run.getGame());
    ASSERT_TRUE(menus.startUp());
    const auto playMatches = [&](int count) {
        for (int match = 0; match < count; ++match) {
            // The second argument goes through 2, 3 and 4, so 12 matches use each value four times
            // and both batches play the same mix.
            EXPECT_TRUE(menus.startSingleMatch(GameType::NoLimit, 2 + match % 3));
            run.playOn(TablePlayer::Input::Keys, TablePlayer::shove, 1000);
            EXPECT_TRUE(menus.leaveResults());
        }
        return run.getFigures().lastResultBytes;
    };

    // The first batch gets the late loads over with. The second may then end with less than 4,000
    // bytes more, which a leak in every match would soon exceed.
    const int64_t settledBytes = playMatches(12);
    // A lower bound, which shows that the meter counts at all; a figure left at 0 would pass the
    // two checks that follow.
    EXPECT_GT(settledBytes, options.screen.getFrameSize());
    EXPECT_LT(playMatches(12), settledBytes + kLateLoadsBytes);
    EXPECT_LT(run.getPeakHeapBytes(), kBudgetBytes);
}

/// Comes to the player's first turn of a career match, does the mischief, and plays on.
void playWithMischief(void (*mischief)(CGameApp&)) {
    // Must run in the child of a death test. If a step on the way fails or the damage goes
    // unnoticed, this returns normally, and EXPECT_EXIT reports that the child did not exit as
    // expected.
    AutoplayRun run({}, getArchive());
    run.launch();
    MenuPlayer menus(run.getGame());
    ASSERT_TRUE(menus.startUp() && menus.startCareerMatch(GameType::NoLimit));
    CGameApp& app = run.getGame().getApp();
    // Stops as soon as the action menu is open, so the mischief falls between two frames, in the
    // middle of a hand.
    run.playOn(TablePlayer::Input::Keys, TablePlayer::shove, 500,
               [&] { return app.getGameDisplay().getActionMenu().isOpen(); });
    mischief(app);
    // The damage is noticed from here on, by the checks that follow each frame. A table that
    // stands still can be caught because playOn passes the elapsed time to the referee.
    run.playOn(TablePlayer::Input::Keys, TablePlayer::shove, 500);
}

TEST(AutoplayRun, EndsWithALineOnWhatBroke) {
    // The second text is a regular expression that is searched for in the child's standard error;
    // each dot in "booked . hands" stands for one digit. The last two cases differ in who notices:
    // after debugReportFailure the game goes on and readDebugLines finds the assertion, while
    // debugFail ends in the abort handler.
    const std::pair<void (*)(CGameApp&), const char*> cases[] = {
        {[](CGameApp& app) { app.getDealer().getHuman().win(1); }, "chips were made"},
        {[](CGameApp& app) { app.getDealer().getComputer().pay(1); }, "chips were lost"},
        {[](CGameApp& app) { app.getDealer().setState(DealerState::Unused); }, "makes no progress"},
        {[](CGameApp& app) { app.getGameStructure().recordHandLost(); }, "booked . hands for . pots"},
        {[](CGameApp& app) { app.getGameStructure().endMatch(); }, "exactly once"},
        {[](CGameApp& app) { app.getGameStructure().addToBankroll(1); }, "money was made or lost"},
        {[](CGameApp& app) { app.getGameStructure().getCareer().highestLevel = kLevelCount; },
         "would reject"},
        {[](CGameApp&) { debugReportFailure(); }, "went on after an assertion"},
        {[](CGameApp&) { debugFail(); }, "stopped on an assertion"},
    };
    for (const auto& [mischief, complaint] : cases)
        EXPECT_EXIT(playWithMischief(mischief), ExitedWithCode(AutoplayRun::kExitBroken), complaint);
}

} // namespace
