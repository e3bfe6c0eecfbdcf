/*
 * Runs a real program in a window on a virtual display and watches it through captured pictures. A
 * fixture first calls install, which copies the program into a temporary directory, then start,
 * which launches it, finds its window and waits until the picture is no longer all black. From
 * then on waitForPicture keeps the latest capture in a shared member, so a test can look closer at
 * the picture that satisfied it. At the end the window is closed and the program must exit with 0,
 * unless the test has taken the process out of its pointer.
 */
#pragma once

#include "TemporaryDirectory.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

using Picture = VirtualDisplay::Picture;
using Words = std::vector<std::string>;

inline constexpr uint32_t kBlack = 0x000000;

/// In the five bits of each channel that a 16-bit screen has too.
inline bool isLike(uint32_t pixel, uint32_t color) {
    // The mask drops the low three bits of each channel: 0xFF0000 and 0xF80000 differ by 0x070000,
    // which masks to 0, so they count as alike.
    return ((pixel ^ color) & 0xF8F8F8) == 0;
}

inline ptrdiff_t countPixels(const Picture& picture, uint32_t color) {
    return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                         [color](uint32_t pixel) { return isLike(pixel, color); });
}

/// Runs a copy of a program, so that the files it saves beside itself are the test's own.
class InWindow : public testing::Test {
protected:
    void install(const std::filesystem::path& original) {
        ASSERT_TRUE(display.isOpen());
        std::filesystem::copy_file(original, directory / "program");
        if (const std::filesystem::path archive = original.parent_path() / "kelm2.big";
            std::filesystem::exists(archive))
            std::filesystem::copy_file(archive, directory / "kelm2.big");
    }

    std::unique_ptr<Process> launch(Words words = {}) const {
        words.insert(words.begin(), directory / "program");
        return std::make_unique<Process>(words, environment, user);
    }

    /// Launches the program and waits until it shows something.
    bool start(const Words& options = {}) {
        program = launch(options);
        window = display.waitForWindow("KELM2");
        return window != 0 && waitForPicture([](const Picture& shown) {
                   return countPixels(shown, kBlack) < std::ssize(shown.pixels);
               });
    }

    bool waitForPicture(const std::function<bool(const Picture&)>& isRight) {
        return waitUntil(
            [&] { return !(picture = display.capture(window)).pixels.empty() && isRight(picture); });
    }

    void TearDown() override {
        if (!program)
            return;
        display.close(window);
        EXPECT_EQ(program->waitForExit(), 0) << program->getErrors();
    }

    VirtualDisplay display;
    TemporaryDirectory directory;
    // Initialised from the display, so it must stay declared after it. The process below is
    // destroyed before the directory and the display that it uses.
    Process::Environment environment = display.getEnvironment();
    Process::User user = Process::User::Same;
    std::unique_ptr<Process> program;
    VirtualDisplay::WindowId window = 0;
    Picture picture;
};
