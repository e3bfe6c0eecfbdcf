#pragma once

#include "ResourceIds.h"

#include <array>
#include <cstdint>
#include <span>

enum class MovieOpcode : uint16_t {
    End = 0,
    Wait = 1,
    Load = 20,
    Draw = 21,
    Draw2 = 22, ///< Like Draw.
    Draw3 = 23, ///< Like Draw.
    Move = 24,  ///< From the entry's position to the next one.
};

/// One step of a track's script.
struct MovieEntry {
    MovieOpcode opcode = MovieOpcode::End;
    int16_t durationMs = 0;
    int16_t slot = 0;
    int32_t value = 0; ///< The image to load, or the index of a position of the layout table.
};

/// Tracks that run side by side, until the first of them reaches its End.
struct Movie {
    static constexpr size_t kTrackCount = 3;
    static constexpr size_t kSlotCount = 3;

    std::array<std::span<const MovieEntry>, kTrackCount> scripts;
    /// The moments to which a confirm key skips, in rising order.
    std::span<const int32_t> cuesMs;
};

/// The logo's first piece hops in from the right, and the other two join it.
const Movie& getLogoMovie();
