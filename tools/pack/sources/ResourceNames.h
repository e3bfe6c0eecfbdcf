#pragma once

#include "ResourceIds.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pack {

struct NamedResource {
    std::string_view name;
    ResourceId id = 0;
};

/// The identifier that the game knows by this name.
std::optional<ResourceId> findResource(std::string_view name);

/// The resources that a pattern stands for, in the order of the game's table. A pattern is a name, or the
/// start of names followed by `*`.
std::vector<NamedResource> matchResources(std::string_view pattern);

} // namespace pack
