#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// Carries the name hash on from `hash` over more bytes. Each byte enters as a signed value.
constexpr uint32_t hashContinue(std::string_view bytes, uint32_t hash) {
    for (const char byte : bytes)
        hash = std::rotl(hash, 4) ^ static_cast<uint32_t>(static_cast<int8_t>(byte));
    return hash;
}

/// The hash behind class identifiers, singleton keys and the archive's image type tags.
constexpr uint32_t hashString(std::string_view text) {
    return hashContinue(text, static_cast<uint32_t>(text.size()));
}
