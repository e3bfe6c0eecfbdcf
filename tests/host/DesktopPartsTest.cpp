// The parts of the desktop host that need no window.

#include "Icon.h"
#include "Mixer.h"
#include "Options.h"
#include "Stylus.h"
#include "Viewport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace host::sdl {
namespace {

using Samples = std::vector<Mixer::StereoSample>;

Options parse(std::vector<const char*> words) {
    words.insert(words.begin(), "kelm2");
    return parseOptions(words);
}

TEST(Options, DescribeTheHandset) {
    const Options plain = parse({});
    EXPECT_EQ(plain.screen.size, (Size{240, 320}));
    EXPECT_FALSE(plain.fullscreen || plain.debug || plain.help);

    const Options all = parse({"--screen", "400x240", "--depth", "16", "--fullscreen", "--debug", "--help"});
    EXPECT_EQ(all.refusal, "");
    EXPECT_EQ(all.screen.size, (Size{400, 240}));
    EXPECT_EQ(all.screen.layout, kLayout565);
    EXPECT_TRUE(all.fullscreen && all.debug && all.help);
}

TEST(Options, AnythingElseIsRefusedInOneLine) {
    EXPECT_EQ(parse({"--screen", "1x1", "--debug"}).refusal,
              "--screen takes 240x320, 240x300, 240x298, 320x240 or 400x240, not '1x1'.");
    EXPECT_EQ(parse({"--depth"}).refusal, "--depth takes 16 or 32.");
    EXPECT_EQ(parse({"--help", "a\nb"}).refusal, "There is no option 'a?b'; --help lists them.");
}

TEST(Viewport, TheFirstWindowIsAWholeMultipleThatFitsTheDesktop) {
    const std::pair<Size, Size> cases[] = {{{1920, 1080}, {720, 960}},
                                           {{1366, 768}, {480, 640}},
                                           {{1280, 960}, {480, 640}},
                                           {{0, 0}, {240, 320}}};
    for (const auto& [desktop, window] : cases)
        EXPECT_EQ(Viewport::getComfortableWindow({240, 320}, desktop), window);
}

TEST(Viewport, OnlyAWindowWiderThanTallHoldsTheScreenOnItsSide) {
    EXPECT_EQ(Viewport::orient({240, 298}, {501, 500}), (Size{298, 240}));
    EXPECT_EQ(Viewport::orient({240, 298}, {500, 500}), (Size{240, 298}));
    EXPECT_EQ(Viewport::orient({400, 240}, {500, 500}), (Size{240, 320}));
}

TEST(Viewport, AWindowTooSmallShowsAllOfTheScreen) {
    const Viewport viewport({240, 320}, {240, 240});
    EXPECT_EQ(viewport.getSize(), (Size{180, 240}));
    EXPECT_EQ(viewport.toScreen({120, 120}), (Point{120, 160}));
    EXPECT_FALSE(viewport.contains({29, 120}));
}

TEST(Stylus, KeepsOnlyTheLatestMoveOfAStroke) {
    const Viewport viewport({240, 320}, {480, 640});
    Stylus stylus;
    ASSERT_TRUE(stylus.press(Button::Right, {0, 0}, viewport));
    stylus.move({2, 2}, viewport);
    stylus.move({-1, 8}, viewport);
    const Message move = stylus.takeMove().value_or(Message{});
    EXPECT_EQ(std::tuple(move.x, move.y, move.heldButtons), std::tuple(-1, 4, 2));
    EXPECT_FALSE(stylus.takeMove());

    stylus.move({4, 4}, viewport);
    stylus.lift();
    EXPECT_FALSE(stylus.takeMove());
    EXPECT_FALSE(stylus.release(Button::Right, {4, 4}, viewport));
}

TEST(Icon, IsAnOpaqueChipOnNothing) {
    const SurfacePtr icon = drawIcon();
    ASSERT_TRUE(icon);
    const auto* pixels = static_cast<const SDL_Color*>(icon->pixels);
    EXPECT_EQ(pixels[0].a, SDL_ALPHA_TRANSPARENT);
    EXPECT_EQ(pixels[icon->w * icon->h / 2 + icon->w / 2].a, SDL_ALPHA_OPAQUE);
}

class Mixing : public testing::Test {
protected:
    std::unique_ptr<SoundStream> play(const std::vector<int16_t>& samples) {
        std::unique_ptr<SoundStream> stream = mixer.openStream([this] { ++finished; });
        stream->write({reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * kBytesPerSample});
        return stream;
    }

    Samples mix(size_t count) {
        Samples samples(count, {1, 1});
        mixer.mix(samples);
        return samples;
    }

    Mixer mixer;
    int finished = 0;
};

TEST_F(Mixing, AddsScalesAndClips) {
    const auto loud = play({100, 30000, -32768});
    const auto panned = play({-10, 30000, -32768, 8});
    panned->setVolume({UINT16_MAX, 0});
    EXPECT_EQ(mix(3), (Samples{{90, 100}, {32767, 30000}, {-32768, -32768}}));
    EXPECT_EQ(finished, 1);
    panned->setVolume({32768, 16384});
    EXPECT_EQ(mix(2), (Samples{{4, 2}, {0, 0}}));
    EXPECT_EQ(finished, 2);
}

TEST_F(Mixing, APausedStreamKeepsItsPlaceAndAClosedOneIsNeverHeardOfAgain) {
    auto stream = play({1, 2, 3});
    mix(1);
    stream->pause();
    EXPECT_EQ(mix(4), Samples(4));
    stream->restart();
    EXPECT_EQ(mix(1), (Samples{{2, 2}}));
    stream.reset();
    EXPECT_EQ(mix(4), Samples(4));
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace host::sdl
