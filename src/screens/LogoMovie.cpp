/*
 * Holds the logo's three scripts, timed against each other so that the first one ends the movie at
 * 3000 ms. It also loads the images for the other two, so it has to come first in the movie.
 */
#include "LogoMovie.h"

namespace {

using enum MovieOpcode;

enum Slot : int16_t { kHopper, kMiddle, kRight };
// A Move ends at the position after its own, so the six hops use positions 3 to 9 of the layout
// table.
enum Position : int32_t { kHopperAtRest, kMiddleAtRest, kRightAtRest, kFirstHop };

constexpr int16_t kHopMs = 200;

constexpr MovieEntry kHopperScript[] = {
    {Load, 0, kHopper, IMAGE_LOGO_LEFT},
    {Load, 0, kMiddle, IMAGE_LOGO_MIDDLE},
    {Load, 0, kRight, IMAGE_LOGO_RIGHT},
    {Move, kHopMs, kHopper, kFirstHop},
    {Move, kHopMs, kHopper, kFirstHop + 1},
    {Move, kHopMs, kHopper, kFirstHop + 2},
    {Move, kHopMs, kHopper, kFirstHop + 3},
    {Move, kHopMs, kHopper, kFirstHop + 4},
    {Move, kHopMs, kHopper, kFirstHop + 5},
    {Draw, 1800, kHopper, kHopperAtRest},
    {End},
};

// Appears at 1200 ms, when the six hops of 200 ms are over. The last wait keeps this track from
// ending first.
constexpr MovieEntry kMiddleScript[] = {
    {Wait, 1200},
    {Draw, 1800, kMiddle, kMiddleAtRest},
    {Wait, 3000},
    {End},
};

// Appears at 1400 ms, 200 after the middle piece.
constexpr MovieEntry kRightScript[] = {
    {Wait, 1200}, {Wait, 200}, {Draw, 1600, kRight, kRightAtRest}, {Wait, 3000}, {End},
};

// The update in init() already passes a cue at 0, so a confirm key goes straight to the end.
constexpr int32_t kCuesMs[] = {0};

constexpr Movie kLogoMovie{{kHopperScript, kMiddleScript, kRightScript}, kCuesMs};

} // namespace

const Movie& getLogoMovie() {
    return kLogoMovie;
}
