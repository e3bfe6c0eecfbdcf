/*
 * Computes the icon from geometry, with no image file. Each pixel is sampled on a small grid, each
 * sample takes its colour from its distance and angle to the centre, and the average of the
 * samples gives the pixel its colour and alpha.
 */
#include "Icon.h"

#include <cmath>
#include <optional>

namespace host::sdl {
namespace {

constexpr int kIconSize = 128;
constexpr int kSamplesPerSide = 4;

constexpr SDL_Color kRed = {0xB8, 0x1F, 0x2B, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kIvory = {0xF6, 0xF0, 0xE0, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kInk = {0x15, 0x17, 0x1C, SDL_ALPHA_OPAQUE};

// The icon runs from -1 to 1 each way, y downwards.
constexpr double kChipRadius = 0.97;
constexpr double kStripeRadius = 0.76;
constexpr double kFaceRadius = 0.66;
constexpr int kStripeCount = 8;

/// Two round lobes under a point, on a flared stem.
bool isInSpade(double x, double y) {
    // The shape is symmetrical, so only its right half is described.
    x = std::abs(x);
    const bool inLobe = std::hypot(x - 0.19, y - 0.08) < 0.21;
    // Widens downwards from the tip at y = -0.5, to a half width of about 0.35 at y = -0.06.
    const bool inPoint = y < -0.06 && x < (y + 0.5) * 0.79;
    const bool inMiddle = y >= -0.06 && y < 0.1 && x < 0.19;
    // The half width grows with the square of the depth, from 0.03 at the top to about 0.15 at the
    // foot.
    const bool inStem = y >= 0.1 && y < 0.45 && x < 0.03 + (y - 0.1) * (y - 0.1);
    return inLobe || inPoint || inMiddle || inStem;
}

std::optional<SDL_Color> getColorAt(double x, double y) {
    const double radius = std::hypot(x, y);
    if (radius > kChipRadius)
        return std::nullopt;
    if (radius < kFaceRadius)
        return isInSpade(x, y) ? kInk : kIvory;
    // The cosine peaks eight times in a full turn, once for each stripe: at 0 degrees it is 1,
    // which is ivory, and at 22.5 degrees -1, which is red. The limit of 0.4 leaves the stripes a
    // little narrower than the gaps.
    const bool inStripe = radius > kStripeRadius && std::cos(std::atan2(y, x) * kStripeCount) > 0.4;
    return inStripe ? kIvory : kRed;
}

/// Averages a grid of samples, for smooth edges.
SDL_Color getPixel(int column, int row) {
    const auto locate = [](int pixel, int sample) {
        // Takes the middle of each sample, so pixel 0, sample 0 lies at 0.125 * 2 / 128 - 1, about
        // -0.998.
        return (pixel + (sample + 0.5) / kSamplesPerSide) * 2 / kIconSize - 1;
    };
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    int red = 0;
    int green = 0;
    int blue = 0;
    int covered = 0;
    for (int i = 0; i < kSamples; ++i) {
        if (const auto color =
                getColorAt(locate(column, i % kSamplesPerSide), locate(row, i / kSamplesPerSide))) {
            red += color->r;
            green += color->g;
            blue += color->b;
            ++covered;
        }
    }
    // Wholly outside the chip: transparent, and nothing to divide by below.
    if (covered == 0)
        return {};
    // Colour is averaged over the covered samples alone, so the edge does not darken. Alpha counts
    // all 16: with 4 covered it is 255 * 4 / 16 = 63.
    return {static_cast<Uint8>(red / covered), static_cast<Uint8>(green / covered),
            static_cast<Uint8>(blue / covered), static_cast<Uint8>(SDL_ALPHA_OPAQUE * covered / kSamples)};
}

} // namespace

SurfacePtr drawIcon() {
    // RGBA32 puts the bytes in the order of SDL_Color's members on any machine, which is what lets
    // the rows be written through that type.
    SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGBA32));
    for (int row = 0; icon && row < kIconSize; ++row) {
        auto* pixels = reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(icon->pixels) + row * icon->pitch);
        for (int column = 0; column < kIconSize; ++column)
            pixels[column] = getPixel(column, row);
    }
    return icon;
}

} // namespace host::sdl
