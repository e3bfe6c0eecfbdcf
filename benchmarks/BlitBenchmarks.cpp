/*
 * Google Benchmark draws one generated disc over and over at a fixed place on a 240 by 320 canvas,
 * opaque or partly transparent, and reports time and allocations per draw. measureBlitter draws
 * through CNativeImage, while measureSdl wraps the canvas and the disc in SDL surfaces. Both take
 * the picture from makeDisc and finish their setup before measureWithAllocations starts its loop.
 */
#include "BenchmarkSupport.h"
#include "CDrawUtil.h"
#include "CNativeImage.h"
#include "Canvas.h"

#include <SDL_surface.h>

#include <memory>

// Our blitter beside SDL's run-length blit: the same colour-keyed disc onto the same 32-bit back buffer.
namespace {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr int kDiameter = 128;
// Together with kTop this centres the disc, so nothing is clipped: (240 - 128) / 2 = 56 and (320 -
// 128) / 2 = 96.
constexpr int kLeft = 56;
constexpr int kTop = 96;
/// Not 128, for which SDL has a short cut.
constexpr uint8_t kBlendAlpha = 100;

pack::Bitmap makeDisc() {
    pack::Bitmap disc = pack::Bitmap::filled(kDiameter, kDiameter, pack::kTransparent);
    for (int y = 0; y < kDiameter; ++y) {
        for (int x = 0; x < kDiameter; ++x) {
            // Twice the distance from the centre, which lies between two pixels; doubling keeps it
            // a whole number, from -127 to 127. At (0, 63) the sum of squares is 16130, within 128
            // * 128 = 16384, while the corner (0, 0) gives 32258 and stays transparent.
            const int dx = 2 * x + 1 - kDiameter;
            const int dy = 2 * y + 1 - kDiameter;
            if (dx * dx + dy * dy <= kDiameter * kDiameter)
                disc.at(x, y) = 2 * x << 16 | 2 * y << 8 | (x ^ y);
        }
    }
    return disc;
}

void measureBlitter(benchmark::State& state, uint8_t alpha) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    CNativeImage image(canvas.getBlitter());
    debugAssert(image.create(encodeBmp(makeDisc()), 0, {}));
    canvas.getBlitter().setDrawAlpha(alpha);

    const CRect screen = CDrawUtil::getScreenRect();
    measureWithAllocations(state, [&] { image.drawWhole(screen, kLeft, kTop); });
}

// SDL does not copy these pixels, so their owner must outlive the surface; the callers declare it
// first.
auto wrapInSurface(void* pixels, int width, int height, int pitch) {
    return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
}

void measureSdl(benchmark::State& state, uint8_t alpha) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    const CSoftwareBlitter& blitter = canvas.getBlitter();
    const auto screen = wrapInSurface(blitter.getBits(), kScreenWidth, kScreenHeight, blitter.getPitch());

    pack::Bitmap disc = makeDisc();
    const auto image = wrapInSurface(disc.pixels.data(), kDiameter, kDiameter, kDiameter * sizeof(uint32_t));
    SDL_SetColorKey(image.get(), SDL_TRUE, pack::kTransparent);
    SDL_SetSurfaceRLE(image.get(), SDL_TRUE);
    // SDL applies the alpha only in a blending mode. An opaque disc keeps the defaults, which make
    // a plain copy.
    if (alpha != CSoftwareBlitter::kOpaque) {
        SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(image.get(), alpha);
    }

    const auto blit = [&] {
        // SDL ignores the width and height here and writes the clipped rectangle back, so each
        // blit gets a fresh one.
        SDL_Rect place{kLeft, kTop, 0, 0};
        return SDL_BlitSurface(image.get(), nullptr, screen.get(), &place);
    };
    // The first blit encodes the runs, which is not what is timed.
    debugAssert(blit() == 0 && image->flags & SDL_RLEACCEL);
    measureWithAllocations(state, blit);
}

void BlitCopy(benchmark::State& state) {
    measureBlitter(state, CSoftwareBlitter::kOpaque);
}

void BlitCopySdl(benchmark::State& state) {
    measureSdl(state, CSoftwareBlitter::kOpaque);
}

void BlitBlend(benchmark::State& state) {
    measureBlitter(state, kBlendAlpha);
}

void BlitBlendSdl(benchmark::State& state) {
    measureSdl(state, kBlendAlpha);
}

BENCHMARK(BlitCopy);
BENCHMARK(BlitCopySdl);
BENCHMARK(BlitBlend);
BENCHMARK(BlitBlendSdl);

} // namespace
