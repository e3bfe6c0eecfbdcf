// Whole programs in a real window, on an X server of their own.

#include "InWindow.h"
#include "OggEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <numbers>

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

/// What holds for any program on the desktop host.
class AnyProgram : public InWindow, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { install(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Probe, AnyProgram, testing::Values(PROBE_PROGRAM));
INSTANTIATE_TEST_SUITE_P(Game, AnyProgram, testing::Values(GAME_PROGRAM));

TEST_P(AnyProgram, OpensItsWindowTakesKeysAndClosesWithoutAWord) {
    ASSERT_TRUE(start()) << program->getErrors();
    EXPECT_EQ(picture.size, (host::Size{480, 640}));

    // A copy is needed, because waitForPicture overwrites the member with each capture.
    const Picture first = picture;
    ASSERT_TRUE(display.xdotool("key Down Return"));
    EXPECT_TRUE(waitForPicture([&](const Picture& shown) { return shown != first; }));

    display.close(window);
    EXPECT_EQ(program->waitForExit(), 0);
    // Compared only after the exit, when nothing more can be written.
    EXPECT_EQ(program->getOutput() + program->getErrors(), "");
}

TEST_P(AnyProgram, ASecondStartRaisesTheFirstUnlessThatWasKilled) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(display.isTopmost(display.openOtherWindow()));
    // The suffix names screen 0 of the same display, so the second start spells the display
    // differently from the first and must still find it.
    environment["DISPLAY"] += ".0";
    EXPECT_EQ(launch()->waitForExit(), 0);
    EXPECT_TRUE(waitUntil([&] { return display.isTopmost(window); }));

    // A killed program cannot tidy up after itself, so whatever marked it as running must not
    // block the next start. The old window has to be gone first, since start looks its window up
    // by title and could pick the dying one.
    program->sendSignal(SIGKILL);
    EXPECT_EQ(program->waitForExit(), Process::kKilledBySignal);
    ASSERT_TRUE(waitUntil([&] { return display.findWindows("KELM2").empty(); }));
    EXPECT_TRUE(start());
}

TEST_P(AnyProgram, ExplainsItselfWhenItCannotOrNeedNotRun) {
    const auto help = launch({"--help"});
    EXPECT_EQ(help->waitForExit(), 0);
    EXPECT_THAT(help->getOutput(), testing::HasSubstr("--fullscreen"));

    const auto refused = launch({"--deck"});
    EXPECT_EQ(refused->waitForExit(), 2);
    EXPECT_EQ(refused->getErrors(), "kelm2: There is no option '--deck'; --help lists them.\n");

    // An empty name leaves the program without an X server. It must then give a reason and exit
    // with 1, whereas a wrong option above exits with 2.
    environment["DISPLAY"] = "";
    const auto blind = launch();
    EXPECT_EQ(blind->waitForExit(), 1);
    EXPECT_THAT(blind->getErrors(), testing::HasSubstr("no display"));
}

class Probe : public InWindow {
protected:
    void SetUp() override { install(PROBE_PROGRAM); }

    /// Waits for as many lines as are expected, which must be all that came since the last time.
    void expectReport(const std::string& lines) {
        // The result of the wait is ignored on purpose: when lines are missing, the comparison
        // below fails and shows what did arrive. Waiting goes by length, so surplus text that
        // comes later is caught by the next call.
        waitUntil([&] { return program->getErrors().size() >= m_reported + lines.size(); });
        const std::string errors = program->getErrors();
        // The exchange moves the mark to the end of what was read and hands substr the old mark,
        // so the comparison covers just the new text.
        EXPECT_EQ(errors.substr(std::exchange(m_reported, errors.size())), lines);
    }

    void run(const std::string& xdotoolWords, const std::string& lines) {
        SCOPED_TRACE(xdotoolWords);
        ASSERT_TRUE(display.xdotool(xdotoolWords));
        expectReport(lines);
    }

    // The trailing space lets the result be joined to further xdotool commands.
    std::string moveTo(int x, int y) const {
        return "mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
               std::to_string(y) + " ";
    }

    // The window is moved to the corner first, so that a large size still fits on the desktop and
    // window and screen positions agree.
    std::string resizeTo(int width, int height) const {
        const std::string id = std::to_string(window);
        return "windowmove " + id + " 0 0 windowsize " + id + " " + std::to_string(width) + " " +
               std::to_string(height);
    }

    /// Half a second of one tone at half of full scale.
    void writeSound() const {
        // The phase grows by an eighth of pi per sample, so one period takes 16 samples. The peak
        // of one half is what the energy check on the recorded sound counts on.
        std::vector<float> samples(pack::kSampleRate / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::sin(static_cast<float>(i) * std::numbers::pi_v<float> / 8) / 2;
        const pack::Bytes ogg = pack::encodeOggVorbis(samples);
        std::ofstream(directory / "sound.ogg") << std::string(ogg.begin(), ogg.end());
    }

private:
    // How much of the error output earlier calls have already compared.
    size_t m_reported = 0;
};

TEST_F(Probe, KeysArriveAsTheHandsets) {
    ASSERT_TRUE(start({"--debug"}));
    const std::pair<const char*, int> keys[] = {
        {"Up", 4},         {"Return", 11},      {"KP_Enter", 11},     {"Escape", 12}, {"F1", 15},
        {"F7", 19},        {"7", '7'},          {"KP_0", '0'},        {"KP_9", '9'},  {"q", 'Q'},
        {"asterisk", '*'}, {"numbersign", '#'}, {"KP_Multiply", '*'},
    };
    for (const auto& [name, code] : keys) {
        const std::string number = std::to_string(code) + "\n";
        // Press and release are each expected exactly once, and with the same number.
        run(std::string("key ") + name,
            std::string("key down ").append(number).append("key up ").append(number));
    }
    // The exclamation mark and Shift stand for no handset key and must leave no line. Left is held
    // for 0.8 seconds, long enough for the keyboard to repeat, yet one press is reported.
    run("key exclam Shift_L keydown Left sleep 0.8 keyup Left", "key down 6\nkey up 6\n");
}

TEST_F(Probe, TheMouseIsAStylusThatDoesNotHover) {
    ASSERT_TRUE(start({"--debug"}));
    // The 480x640 window shows a 240x320 screen at twice its size, so 21,41 becomes 10,20. The
    // moves before the press and the wheel click, button 4, must go unreported.
    run(moveTo(5, 5) + moveTo(21, 41) + "click 4 mousedown 1", "stylus down 10,20\n");
    run(moveTo(479, 639), "stylus move 239,319\n");
    run("mouseup 1", "stylus up 239,319\n");
    // The pointer leaves the 480 wide window while the button is down. The drag goes on with
    // positions past the screen's edge: 700 / 2 is 350.
    run("mousedown 1 " + moveTo(700, 100), "stylus down 239,319\nstylus move 350,50\n");
    run("mouseup 1", "stylus up 350,50\n");
    run(moveTo(0, 0) + "click --repeat 2 --delay 20 1",
        "stylus down 0,0\nstylus up 0,0\nstylus down 0,0\nstylus up 0,0\n");
}

TEST_F(Probe, AWideWindowTurnsTheHandsetAndKeepsItsPixelsSharp) {
    ASSERT_TRUE(start({"--debug", "--depth", "16"}));
    run(resizeTo(1000, 740), "screen 320x240\n");

    // Three times 320x240, centred: from (20, 10) to (979, 729).
    ASSERT_TRUE(waitForPicture([](const Picture& shown) { return isLike(shown.at(979, 729), kWhite); }));
    // At three times the size the one white pixel becomes a sharp 3x3 block. Blurred scaling would
    // change both counts.
    EXPECT_EQ(countPixels(picture, kWhite), 9);
    EXPECT_EQ(countPixels(picture, kGreen), 960 * 720 - 9);
    EXPECT_TRUE(isLike(picture.at(20, 10), kGreen));
    EXPECT_EQ(picture.at(19, 10), kBlack);

    // 19,10 is one pixel left of the picture, so that click is dropped. The next, at 26,13, lies 6
    // and 3 pixels inside, which at three to one is 2,1.
    run(moveTo(19, 10) + "click 1 " + moveTo(26, 13) + "click 1", "stylus down 2,1\nstylus up 2,1\n");
    run(resizeTo(300, 400), "screen 240x320\n");
}

TEST_F(Probe, TheWidestScreenIsCutShortOnlyWhileItStandsUpright) {
    ASSERT_TRUE(start({"--debug", "--screen", "400x240"}));
    // Upright, 240x400 would fit into 300x500 as well, but the screen is expected to stop at 320
    // high. Lying down it gets its full 400.
    run(resizeTo(300, 500), "screen 240x320\n");
    run(resizeTo(500, 300), "screen 400x240\n");
}

TEST_F(Probe, FullScreenFillsTheDesktop) {
    ASSERT_TRUE(start({"--fullscreen", "--screen", "400x240"}));
    EXPECT_EQ(picture.size, (host::Size{1280, 1024}));
    // The desktop of 1280x1024 holds 400x240 three times across, which gives 1200x720; the white
    // pixel takes 9 of those.
    EXPECT_TRUE(
        waitForPicture([](const Picture& shown) { return countPixels(shown, kGreen) == 1200 * 720 - 9; }));
}

TEST_F(Probe, WhileInactiveItTakesNoInputButKeepsItsPicture) {
    ASSERT_TRUE(start({"--debug"}));
    run("key Return", "key down 11\nkey up 11\n");
    // Select has turned the picture red. Waiting for that ensures the frame is on the screen
    // before the window loses the focus.
    ASSERT_TRUE(waitForPicture([](const Picture& shown) { return shown.at(0, 0) == kRed; }));
    display.openOtherWindow();
    expectReport("suspend\n");

    // The click must leave no trace: the next report is compared with everything since "suspend"
    // and allows just "resume". The resize must still be painted, so the white corner is looked
    // for at the new size.
    ASSERT_TRUE(display.xdotool(moveTo(9, 9) + "click 1 " + resizeTo(240, 320)));
    EXPECT_TRUE(waitForPicture([](const Picture& shown) { return shown.at(239, 319) == kWhite; }));

    display.focus(window);
    expectReport("resume\n");
    display.openOtherWindow();
    expectReport("suspend\n");
    // A request to end must be heard while suspended, and as a normal quit, since the teardown
    // expects an exit code of 0.
    program->sendSignal(SIGTERM);
    expectReport("quit\n");
}

TEST_F(Probe, HoweverOftenItIsTurnedWhileInactiveItIsToldOnce) {
    ASSERT_TRUE(start({"--debug"}));
    display.openOtherWindow();
    expectReport("suspend\n");
    for (const host::Size size : {host::Size{640, 480}, {480, 640}, {320, 240}}) {
        ASSERT_TRUE(display.xdotool(resizeTo(size.width, size.height)));
        // The old frame is shown anew, as large as fits.
        const int shownHeight = std::max(size.height / 320 * 320, 240);
        // The old 240x320 frame stays upright and centred, and the middle of its top row is
        // probed. In 640x480 it fits once, so it starts at row 80; in 480x640 it is doubled and
        // starts at row 0; in 320x240 it is shrunk to a height of 240.
        ASSERT_TRUE(waitForPicture([&](const Picture& shown) {
            return shown.size == size && shown.at(size.width / 2, (size.height - shownHeight) / 2) == kGreen;
        }));
    }
    display.focus(window);
    // Three turns while inactive give one line, with the last size, and it comes before "resume".
    expectReport("screen 320x240\nresume\n");
}

TEST_F(Probe, OutOfSightItAsksForTheForegroundWithoutWaitingForIt) {
    ASSERT_TRUE(start({"--debug"}));
    display.moveToOtherWorkspace(window);
    expectReport("suspend\n");
    // The second start must end with 0 although the window stays out of sight; all that can be
    // observed is the request for activation.
    EXPECT_EQ(launch()->waitForExit(), 0);
    EXPECT_TRUE(waitUntil([&] { return display.takeActivationRequest(); }));
    program->sendSignal(SIGINT);
    expectReport("quit\n");
}

TEST_F(Probe, ASoundIsDecodedMixedAndHandedToTheAudioDevice) {
    writeSound();
    environment["SDL_AUDIODRIVER"] = "disk";
    environment["SDL_DISKAUDIOFILE"] = directory / "heard.raw";
    ASSERT_TRUE(start({"--debug"}));
    ASSERT_TRUE(display.xdotool("key s"));
    ASSERT_TRUE(waitUntil([&] { return program->getErrors().ends_with("played\n"); }))
        << program->getErrors();
    // The program must have exited before the recording is read, so that the file is complete.
    display.close(window);
    ASSERT_EQ(program->waitForExit(), 0);

    // A sine's mean square is half that of its peak; both channels carry it.
    double energy = 0;
    std::ifstream heard(directory / "heard.raw", std::ios::binary);
    for (int16_t sample = 0; heard.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        energy += std::pow(sample / 32768.0, 2);
    // Two channels of 4000 samples with a peak of 0.5 give 8000 * 0.25 / 2, which is 1000. The
    // margin of a tenth leaves room for the lossy encoding.
    EXPECT_NEAR(energy, 2 * 4000 * 0.25 / 2, 100);
}

TEST_F(Probe, WithoutAnAudioDeviceItRunsSilent) {
    writeSound();
    environment["SDL_AUDIODRIVER"] = "none-such";
    ASSERT_TRUE(start({"--debug"}));
    // The missing device must neither stop the program from starting nor crash it when a sound is
    // asked for.
    run("key s", "key down 83\nkey up 83\nsilent\n");
}

} // namespace
