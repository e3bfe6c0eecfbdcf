#pragma once

#include "ResourceIds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The archive's tables of aliases, languages and banks.
struct CResourceIndex {
    struct Language {
        ResourceId bank = 0;
        std::string code;
        std::u16string name;
    };

    /// Gives nothing when a count promises more than the bytes hold.
    static std::optional<CResourceIndex> parse(std::span<const uint8_t> bytes);

    std::vector<ResourceId> aliases;
    std::vector<Language> languages;
    std::vector<ResourceId> banks;
};
