#pragma once

#include "NameHash.h"
#include "ResourceIds.h"

#include <cstdint>

/// Bits 24 to 28 of an identifier: what the resource is turned into.
enum ResourceKind : uint8_t {
    RES_TYPE_STRING = 1,
    RES_TYPE_IMAGE = 2,
    RES_TYPE_DATA = 3,
    RES_TYPE_IMAGE_EXTRA = 4, ///< A replacement palette.
    RES_TYPE_KEYSET = 5,
    RES_TYPE_ALIAS = 6,
    RES_TYPE_AGGREGATE = 8,
    RES_TYPE_SOUND = 9,
};

inline constexpr ResourceId kNoResource = 0;
/// The archive's table of aliases, languages and banks.
inline constexpr ResourceId RES_ID_INDEX = 596;

inline constexpr ResourceId RES_FLAG_BANK_MEMBER = 1U << 29;
/// The resource stays cached while nobody holds it.
inline constexpr ResourceId RES_FLAG_KEEP_CACHED = 1U << 30;

/// Values of an identifier's selector: for a bank member its bank, for an alias its form.
inline constexpr uint8_t kCurrentLanguageBank = 0xFF;
inline constexpr uint8_t kImageAlias = 0;
inline constexpr uint8_t kRedirectAlias = 1;

/// How a record's bytes are encoded.
inline constexpr uint32_t RES_TAG_PALETTIZED_IMAGE = hashString("CPalettizedImage");
inline constexpr uint32_t RES_TAG_NATIVE_IMAGE = hashString("CNativeImage");
inline constexpr uint32_t RES_TAG_NATIVE_IMAGE_ALT = 0xB717945F;
inline constexpr uint32_t RES_TAG_OGG_VORBIS = 0x32FD99E1;
inline constexpr uint32_t RES_TAG_PCM16 = 0xFD94B3C1;

static_assert(RES_TAG_PALETTIZED_IMAGE == 0xA575942F && RES_TAG_NATIVE_IMAGE == 0xE017CF77);

/// The resource's place in the archive, in its bank or in the alias table.
constexpr uint32_t getResourceNumber(ResourceId id) {
    return id & 0x7FFF;
}

constexpr uint8_t getResourceSelector(ResourceId id) {
    return static_cast<uint8_t>(id >> 16);
}

constexpr ResourceKind getResourceKind(ResourceId id) {
    return static_cast<ResourceKind>(id >> 24 & 0x1F);
}

constexpr bool isBankMember(ResourceId id) {
    return (id & RES_FLAG_BANK_MEMBER) != 0;
}
