/*
 * Reads three tables from the stream, each led by its count: frames, then animations, then
 * characters. The calls must follow the order of the data, since nothing in it marks where a table
 * starts. Frames come first also because the animations are checked against them.
 */
#include "ST_ArchetypeReader.h"

#include "Debug.h"

namespace {

constexpr int kDurationUnitMs = 10;

ST_Frame readFrame(ST_DataStream& stream) {
    ST_Frame frame(stream.readS8());
    for (ST_Part& part : frame) {
        // Braces evaluate their values from left to right, so the three reads happen in stream
        // order.
        part = {.sprite = stream.readS16(), .x = stream.readS16(), .y = stream.readS16()};
        debugAssert(part.sprite >= 0 && part.sprite < kImageSpriteCount);
    }
    return frame;
}

ST_Animation readAnimation(ST_DataStream& stream, const ST_Array<ST_Frame>& frames) {
    const int count = int{stream.readS8()};
    ST_Animation animation{.frames = ST_Array<int16_t>(count), .durations = ST_Array<int32_t>(count)};
    for (int entry = 0; entry < count; ++entry) {
        animation.frames[entry] = stream.readS16();
        // A stored 12 becomes 120 ms. Frame and duration alternate in the stream, so both arrays
        // are filled in one loop.
        animation.durations[entry] = stream.readS16() * kDurationUnitMs;
        debugAssert(frames.hasIndex(animation.frames[entry]));
    }
    return animation;
}

ST_Character readCharacter(ST_DataStream& stream) {
    ST_Character character{.sprites = ST_BitSet(kImageSpriteCount)};
    // The number of words follows from kImageSpriteCount and is not stored, so the data must have
    // been made for the same count.
    for (uint32_t& word : character.sprites)
        word = stream.readS32();
    return character;
}

} // namespace

ST_Archetype readArchetype(ST_DataStream& stream) {
    ST_Archetype archetype;
    archetype.frames = ST_Array<ST_Frame>(stream.readS16());
    for (ST_Frame& frame : archetype.frames)
        frame = readFrame(stream);

    archetype.animations = ST_Array<ST_Animation>(stream.readS16());
    for (ST_Animation& animation : archetype.animations)
        animation = readAnimation(stream, archetype.frames);

    archetype.characters = ST_Array<ST_Character>(stream.readS8());
    for (ST_Character& character : archetype.characters)
        character = readCharacter(stream);

    archetype.loaded = true;
    return archetype;
}
