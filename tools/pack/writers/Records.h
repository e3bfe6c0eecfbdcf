#pragma once

#include "ByteWriter.h"

#include <string>

// The payloads that the resource manager parses itself, and the record that wraps every payload.
namespace pack {

/// An entry's type tag. Only images and sounds need one.
inline constexpr uint32_t kTagNone = 0;
inline constexpr uint32_t kTagPalettizedImage = 0xA575942F;
inline constexpr uint32_t kTagNativeImage = 0xE017CF77;
inline constexpr uint32_t kTagOggVorbis = 0x32FD99E1;

/// Resources of every kind share one space of 15-bit numbers, the low bits of their identifiers.
constexpr uint16_t numberOf(uint32_t id) {
    return static_cast<uint16_t>(id & 0x7FFF);
}

enum class Compression { Never, IfSmaller, Always };

/// Puts the record header before a payload. An empty payload makes a record that cannot be loaded.
Bytes makeRecord(ByteSpan payload, Compression compression = Compression::IfSmaller);

struct AggregateMember {
    uint32_t id = 0;
    Bytes record;
    uint32_t tag = kTagNone;
};

/// Packs the members, in the order given, in the smallest form that holds them: identifiers are left out when
/// they are consecutive, offsets are 16 bits wide when they fit, and tags are left out when no member has
/// one.
Bytes makeAggregate(const std::vector<AggregateMember>& members);

Bytes makeKeyset(const std::vector<uint32_t>& ids);

struct Index {
    struct Language {
        uint32_t bank = 0;
        std::string code;
        std::string name; ///< UTF-8
    };

    std::vector<uint32_t> aliasWords;
    std::vector<Language> languages;
    std::vector<uint32_t> banks;
};

Bytes makeIndex(const Index& index);

} // namespace pack
