// The real game, when its files are missing, damaged or out of reach, and when it is killed.

#include "ArchiveBuilder.h"
#include "Descriptor.h"
#include "InWindow.h"
#include "MenuPlayer.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>

#include <poll.h>
#include <sys/inotify.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int32_t kBankroll = 123456;
constexpr auto kReadOnly = static_cast<fs::perms>(0555);
/// A marked menu line changes its ink every 512 ms: two inks, and a margin.
constexpr auto kBlinkCycle = std::chrono::milliseconds(1100);
constexpr auto kSampleGap = std::chrono::milliseconds(40);

/// The game is run by an ordinary user, since permissions do not bind root.
class Mishap : public InWindow {
protected:
    void SetUp() override {
        install(GAME_PROGRAM);
        user = Process::User::Ordinary;
        for (const fs::path& path : {directory.getPath(), directory / "program", archive})
            fs::permissions(path, fs::perms::all);
    }

    ~Mishap() override { fs::permissions(directory.getPath(), fs::perms::all); }

    /// Saves a career that has reached the final, where every choice of table is saved with a new bracket.
    void saveCareer() const {
        TestPlatform platform;
        platform.handset.storage.useDirectory(directory.getPath());
        CSaveGameMgr savedGame;
        CareerRecord& career = savedGame.getCareer();
        career.setPlayerName(u"Al");
        career.bankroll = kBankroll;
        career.level = career.highestLevel = kFinalLevel;
        ASSERT_TRUE(savedGame.save());
        fs::permissions(careerFile, fs::perms::all);
    }

    bool isCareerKept() const {
        TestPlatform platform;
        CareerRecord career;
        return platform.handset.storage.import(careerFile) && CSaveGameMgr().load(career) &&
               career.bankroll == kBankroll;
    }

    void expectRefusal(const std::string& words, int exitCode = EXIT_FAILURE) const {
        const auto refusing = launch();
        EXPECT_EQ(refusing->waitForExit(), exitCode);
        EXPECT_THAT(refusing->getErrors(), testing::AllOf(HasSubstr(words), EndsWith(".\n")));
    }

    const fs::path archive = directory / "kelm2.big";
    const fs::path careerFile = directory / "savegame.dat";
};

TEST_F(Mishap, ItNamesAnArchiveThatItCannotUseAndLeavesTheCareer) {
    saveCareer();
    const uintmax_t size = fs::file_size(archive);
    const std::pair<const char*, std::function<void()>> injuries[] = {
        {"cut short", [&] { fs::resize_file(archive, size - 1); }},
        {"empty", [&] { fs::resize_file(archive, 0); }},
        {"missing", [&] { fs::remove(archive); }},
    };
    for (const auto& [name, inflict] : injuries) {
        SCOPED_TRACE(name);
        fs::copy_file(fs::path(GAME_PROGRAM).replace_filename("kelm2.big"), archive,
                      fs::copy_options::overwrite_existing);
        fs::permissions(archive, fs::perms::all);
        inflict();
        expectRefusal("kelm2.big, which belongs beside the program, is missing or damaged");
    }

    // Sound as a file, but with a sprite table that fails an assertion.
    ASSERT_TRUE(pack::ArchiveBuilder().addData(DATA_SPRITE_TABLE, pack::toBytes("????")).writeFile(archive));
    fs::permissions(archive, fs::perms::all);
    expectRefusal("one of its files is damaged", Process::kKilledBySignal);
    EXPECT_TRUE(isCareerKept());
}

TEST_F(Mishap, ACareerThatCannotBeReadIsLeftForTheNextStart) {
    saveCareer();
    fs::permissions(careerFile, fs::perms::none);
    expectRefusal("savegame.dat beside the program, cannot be read");

    fs::permissions(careerFile, fs::perms::all);
    EXPECT_TRUE(start());
    EXPECT_TRUE(isCareerKept());
}

TEST_F(Mishap, ALeftOverTemporaryFileIsReplacedAndNotWrittenThrough) {
    saveCareer();
    fs::create_symlink(careerFile, directory / "temp.dat");
    ASSERT_TRUE(start());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(directory / "prefs.dat")));
    EXPECT_FALSE(fs::exists(directory / "temp.dat"));
    EXPECT_TRUE(isCareerKept());
}

/// What the scripted handset shows for the notice that the career could not be saved.
host::scripted::Frame drawNotSavedNotice(const fs::path& nowhere) {
    GameHandset handset;
    handset.storage.useDirectory(nowhere);
    GameDriver game(handset);
    MenuPlayer menus(game);
    EXPECT_TRUE(menus.passOpening() && menus.shows(TEXT_CAREER_NOT_SAVED_BODY));
    game.runFrame();
    return handset.display.lastFrame;
}

bool showsAtTwiceItsSize(const Picture& picture, const host::scripted::Frame& frame) {
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            if (!isLike(picture.at(x, y), frame.getPixel(x / 2, y / 2)))
                return false;
        }
    }
    return true;
}

TEST_F(Mishap, InAReadOnlyDirectoryItSaysThatItCannotSaveAndPlaysOn) {
    const host::scripted::Frame notice = drawNotSavedNotice(directory / "nowhere");
    // The marked line blinks, so whatever the screen shows over a whole blink counts as unchanged. Any other
    // change would let the next key come before this one has been taken, and a screen that has just been
    // answered lets the next key go.
    const auto confirm = [&] {
        std::vector<Picture> before;
        const auto sampled = std::chrono::steady_clock::now() + kBlinkCycle;
        while (std::chrono::steady_clock::now() < sampled) {
            if (const Picture shown = display.capture(window);
                std::ranges::find(before, shown) == before.end())
                before.push_back(shown);
            std::this_thread::sleep_for(kSampleGap);
        }
        return display.xdotool("key Return") && waitForPicture([&](const Picture& shown) {
                   return std::ranges::find(before, shown) == before.end();
               });
    };
    fs::permissions(directory.getPath(), kReadOnly);
    ASSERT_TRUE(start({"--depth", "16"}));
    ASSERT_TRUE(confirm() && confirm()) << "the language and the sound";
    EXPECT_TRUE(waitForPicture([&](const Picture& shown) { return showsAtTwiceItsSize(shown, notice); }));
    EXPECT_TRUE(confirm());
    EXPECT_FALSE(fs::exists(careerFile));
}

// Each kill is aimed at one step of a save. Wherever it lands, the career must be there.
TEST_F(Mishap, KilledWhileItSavesItKeepsTheCareer) {
    constexpr int kPatienceMs = 60000;
    saveCareer();
    int interrupted = 0;
    for (const uint32_t step : {IN_CREATE, IN_MODIFY, IN_MOVED_TO}) {
        ASSERT_TRUE(start());
        const host::posix::Descriptor watcher(::inotify_init1(IN_CLOEXEC));
        ASSERT_GE(::inotify_add_watch(watcher.get(), directory.getPath().c_str(), step), 0);
        {
            const Process typist({"xdotool", "key", "--repeat", "1000", "--repeat-delay", "40", "Return"},
                                 environment);
            pollfd change{watcher.get(), POLLIN, 0};
            EXPECT_EQ(::poll(&change, 1, kPatienceMs), 1);
            program->sendSignal(SIGKILL);
        }
        ASSERT_EQ(std::exchange(program, nullptr)->waitForExit(), Process::kKilledBySignal);
        ASSERT_TRUE(isCareerKept());
        interrupted += fs::exists(directory / "temp.dat") ? 1 : 0;
        ASSERT_TRUE(display.xdotool("keyup Return") &&
                    waitUntil([&] { return display.findWindows("KELM2").empty(); }));
    }
    std::printf("Saves cut short: %d\n", interrupted);
}

} // namespace
