#pragma once

#include "ResourceIds.h"
#include "ST_Array.h"
#include "ST_BitSet.h"
#include "ST_ImageHandle.h"

#include <cstdint>

// The records of the sprite library. A figure (an archetype) has frames made of parts, each part an image
// sprite at an offset, and animations that play the frames. Its variants (characters) differ in the sprites
// they load.

inline constexpr int kImageSpriteCount = 199;
inline constexpr int kArchetypeCount = 6;

/// How a sprite, or a whole figure, is turned. The bits combine.
using ST_Transform = uint8_t;
inline constexpr ST_Transform kSpriteUnturned = 0;
inline constexpr ST_Transform kSpriteUpsideDown = 1;
inline constexpr ST_Transform kSpriteMirrored = 2;
/// Exchanges x and y of places and sizes. The pixels themselves are not turned.
inline constexpr ST_Transform kSpriteTransposed = 4;

/// Where a sprite's image comes from and, once it is loaded, its size as the figure sees it.
struct ST_ImageInfo {
    ResourceId resourceId = 0;
    int16_t width = 0;
    int16_t height = 0;
};

/// One orientation of a picture. The orientations of a picture are neighbours, form a group and share its
/// image.
struct ST_ImageSprite {
    ST_ImageHandle image; ///< Null while it is not loaded.
    ST_Transform transform = kSpriteUnturned;
    uint8_t group = 0;

    int getGroupSize() const { return group >> 4; }
    int getGroupPosition() const { return group & 0xF; }
};

/// An image sprite, with its top-left corner relative to the figure's origin.
struct ST_Part {
    int16_t sprite = 0;
    int16_t x = 0;
    int16_t y = 0;
};

/// The first part lies on top.
using ST_Frame = ST_Array<ST_Part>;

/// Two arrays of one length: each entry's frame, and for how many milliseconds it shows.
struct ST_Animation {
    ST_Array<int16_t> frames;
    ST_Array<int32_t> durations;
};

struct ST_Character {
    ST_BitSet sprites;
    bool loaded = false;
};

struct ST_Archetype {
    ST_Array<ST_Frame> frames;
    ST_Array<ST_Animation> animations;
    ST_Array<ST_Character> characters;
    bool loaded = false;
};
