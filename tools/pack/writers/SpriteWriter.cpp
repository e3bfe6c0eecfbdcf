/*
 * Serialises the sprite table and the figures that use it, both in big-endian order, unlike the
 * other writers here. The sprite table has a fixed size of 199 * 4 = 796 bytes, while a figure is
 * a run of counted lists.
 */
#include "SpriteWriter.h"

#include <iterator>

namespace pack {
namespace {

constexpr size_t kWordBits = 32;
constexpr int kGroupSizeShift = 4;

void writeCharacter(ByteWriter& out, const Archetype::Character& sprites) {
    for (size_t first = 0; first < kSpriteCount; first += kWordBits) {
        // Masking keeps to_ulong() from throwing where unsigned long has 32 bits. The 199 bits
        // take seven words, sprite 33 being bit 1 of the second.
        const Archetype::Character word = (sprites >> first) & Archetype::Character(UINT32_MAX);
        out.u32(static_cast<int64_t>(word.to_ulong()));
    }
}

} // namespace

Bytes writeSpriteTable(std::span<const Sprite> sprites) {
    ByteWriter out(std::endian::big);
    for (size_t i = 0; i < kSpriteCount; ++i) {
        const Sprite sprite = i < sprites.size() ? sprites[i] : Sprite();
        out.u16(sprite.image).u8(sprite.transform);
        // Size 3 and position 1 give 0x31. Both must stay below 16 to fit their halves.
        out.u8(sprite.groupSize << kGroupSizeShift | sprite.groupPosition);
    }
    return out.take();
}

Bytes writeArchetype(const Archetype& archetype) {
    ByteWriter out(std::endian::big);
    out.u16(std::ssize(archetype.frames));
    for (const Archetype::Frame& frame : archetype.frames) {
        out.u8(std::ssize(frame));
        for (const Archetype::Part& part : frame)
            out.u16(part.sprite).u16(part.x).u16(part.y);
    }
    out.u16(std::ssize(archetype.animations));
    for (const Archetype::Animation& animation : archetype.animations) {
        out.u8(std::ssize(animation));
        // The division drops the remainder: 125 ms is stored as 12 ticks.
        for (const Archetype::Step& step : animation)
            out.u16(step.frame).u16(step.durationMs / Archetype::kTickMs);
    }
    out.u8(std::ssize(archetype.characters));
    for (const Archetype::Character& character : archetype.characters)
        writeCharacter(out, character);
    return out.take();
}

} // namespace pack
