#pragma once

#include "ByteWriter.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pack {

/// The sprite table always has this many records, used or not.
constexpr size_t kSpriteCount = 199;

/// One record of the sprite table. Neighbouring sprites may form a group, which shares one loaded image.
struct Sprite {
    static constexpr uint8_t kUpsideDown = 1;
    static constexpr uint8_t kMirrored = 2;
    static constexpr uint8_t kTransposed = 4;

    /// Counted from the first of the opponents' part images.
    int16_t image = 0;
    uint8_t transform = 0;
    uint8_t groupSize = 1;
    uint8_t groupPosition = 0;
};

/// A figure: its frames, the animations that play them, and the sprites that each of its variants needs.
struct Archetype {
    /// The most parts in a frame, steps in an animation and characters: their counts are signed bytes.
    static constexpr size_t kMaxCount = 127;
    /// Durations are stored in this unit.
    static constexpr int kTickMs = 10;

    /// A sprite, with its top-left corner relative to the figure's origin.
    struct Part {
        int16_t sprite = 0;
        int16_t x = 0;
        int16_t y = 0;

        bool operator==(const Part&) const = default;
    };
    struct Step {
        int16_t frame = 0;
        int durationMs = 0;
    };
    /// The first part is drawn on top.
    using Frame = std::vector<Part>;
    using Animation = std::vector<Step>;
    using Character = std::bitset<kSpriteCount>;

    std::vector<Frame> frames;
    std::vector<Animation> animations;
    std::vector<Character> characters;
};

/// Fills the table up with default records after the last of `sprites`.
Bytes writeSpriteTable(std::span<const Sprite> sprites);
Bytes writeArchetype(const Archetype& archetype);

} // namespace pack
