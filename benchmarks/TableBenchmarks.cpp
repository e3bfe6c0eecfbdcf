#include "BenchmarkSupport.h"
#include "LoneTable.h"

#include <cstring>
#include <vector>

namespace {

constexpr host::ScreenMode kScreen = {{240, 320}, host::kLayout888};

/// The yardstick for TableFrame, which is to take at most 20 times as long.
void copyScreen(benchmark::State& state) {
    std::vector<uint8_t> source(kScreen.getFrameSize(), 1);
    std::vector<uint8_t> target(source.size());
    benchmark::DoNotOptimize(source.data());
    measureWithAllocations(state, [&] {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    });
}

/// The fullest frame of a match: the human's turn on the river. It is updated and drawn, but not presented.
void runTableFrame(benchmark::State& state) {
    LoneTable table(kScreen);
    TablePlayer player(table.getGame(), TablePlayer::Input::Keys);
    table.start({.type = GameType::Limit});
    debugAssert(table.playUntil(player, [&] {
        return player.isMyTurn() && table.getDisplay().getTableCards().getCount() == kBoardCardCount;
    }));

    std::vector<uint8_t> pixels(kScreen.getFrameSize());
    CSoftwareBlitter& blitter = table.getApp().getSoftwareBlitter();
    CGameScreen& screen = *table.getScreen();
    blitter.init(blitter.getFormat(), pixels.data(), kScreen.getPitch());
    measureWithAllocations(state, [&] {
        screen.update(GameDriver::kFrameMs);
        screen.draw();
    });
    blitter.init(blitter.getFormat(), nullptr, 0);
}

BENCHMARK(copyScreen)->Name("ScreenCopy");
BENCHMARK(runTableFrame)->Name("TableFrame");

} // namespace
