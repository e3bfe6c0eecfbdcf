/*
 * Does the colour arithmetic for rendered pictures: it tints, dithers, previews the 16-bit screen
 * and reduces pictures to a palette. Everything works channel by channel from one table, and one
 * colour value, kTransparent, is set apart from the rest. For a palette picture, extendPalette()
 * chooses the entries and palettize() then turns pixels into indices.
 */
#include "Colors.h"

#include <algorithm>
#include <map>

namespace pack {
namespace {

struct Channel {
    int shift;
    int bitsLost; ///< on a 16-bit screen
    int weight;   ///< roughly, how much the eye minds a difference

    int of(Color color) const { return static_cast<int>(color >> shift & 0xFF); }
};

constexpr Channel kChannels[] = {{16, 3, 3}, {8, 2, 4}, {0, 3, 2}};

/// Further than any two opaque colours are apart.
constexpr int64_t kUnlike = 1 << 20;

// Weighted sum of squares. Opaque colours are at most 9 * 255 * 255 = 585225 apart, which is below
// kUnlike, so an opaque colour prefers any opaque entry to kTransparent.
int64_t distance(Color a, Color b) {
    if ((a == kTransparent) != (b == kTransparent))
        return kUnlike;
    int64_t sum = 0;
    for (const Channel& channel : kChannels) {
        const int difference = channel.of(a) - channel.of(b);
        sum += channel.weight * difference * difference;
    }
    return sum;
}

uint32_t nearestEntry(const Palette& palette, Color color) {
    const auto nearer = [color](Color a, Color b) { return distance(a, color) < distance(b, color); };
    return static_cast<uint32_t>(std::min_element(palette.begin(), palette.end(), nearer) - palette.begin());
}

// A computed colour may happen to equal kTransparent; one step less keeps the pixel visible.
Color keptOpaque(Color color) {
    return color == kTransparent ? color - 1 : color;
}

} // namespace

Color onScreen(Color color) {
    Color shown = 0;
    for (const Channel& channel : kChannels) {
        // The lost low bits are filled with the top ones, so that full brightness stays 255. A red
        // of 0xAB is cut to 0xA8 and shown as 0xA8 | 5 = 0xAD.
        const int kept = channel.of(color) >> channel.bitsLost << channel.bitsLost;
        shown |= (kept | kept >> (8 - channel.bitsLost)) << channel.shift;
    }
    return shown;
}

Color tinted(Color color, Color tint) {
    if (color == kTransparent)
        return color;
    Color result = 0;
    for (const Channel& channel : kChannels)
        result |= channel.of(color) * channel.of(tint) / 255 << channel.shift;
    return keptOpaque(result);
}

void dither(Bitmap& picture) {
    constexpr int kThresholds[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Color& pixel = picture.at(x, y);
            if (pixel == kTransparent)
                continue;
            Color dithered = 0;
            for (const Channel& channel : kChannels) {
                const int topLevel = 255 >> channel.bitsLost;
                // The level is counted in sixteenths, and the threshold decides which pixels round
                // up. A red of 100 gives 194, or level 12 and 2/16, so 2 of 16 pixels reach level
                // 13. At 255 it is 496 + 15 at most, which still gives the top level 31.
                const int sixteenths = channel.of(pixel) * topLevel * 16 / 255 + kThresholds[y % 4][x % 4];
                dithered |= sixteenths / 16 << channel.bitsLost << channel.shift;
            }
            pixel = dithered;
        }
    }
}

Palette extendPalette(Palette palette, const Bitmap& picture, size_t size) {
    std::map<Color, int64_t> counts;
    for (const Color color : picture.pixels)
        ++counts[color];

    while (palette.size() < size) {
        Color mostMissed = 0;
        int64_t greatestError = 0;
        for (const auto& [color, count] : counts) {
            // Errors are weighed by pixel count: 50 pixels at distance 12 go before one at 500.
            // They are worked out anew in each round because the last entry added may have lowered
            // them. On a tie the smaller colour value wins, as the map is sorted.
            const int64_t error =
                count * (palette.empty() ? kUnlike : distance(color, palette[nearestEntry(palette, color)]));
            if (error > greatestError) {
                greatestError = error;
                mostMissed = color;
            }
        }
        if (greatestError == 0)
            break;
        palette.push_back(mostMissed);
    }
    return palette;
}

Bitmap palettize(const Bitmap& picture, Palette palette) {
    // The palette is moved into the result, so the lookup below must read it there. It needs a
    // kTransparent entry if the picture has such pixels; otherwise all entries are equally far and
    // they get entry 0.
    Bitmap result = Bitmap::filled(picture.width, picture.height, 0, std::move(palette));
    std::transform(picture.pixels.begin(), picture.pixels.end(), result.pixels.begin(),
                   [&result](Color color) { return nearestEntry(result.palette, color); });
    return result;
}

} // namespace pack
