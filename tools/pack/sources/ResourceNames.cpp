/*
 * Expands the game's list of resources into a table of names and ids, which is searched from top
 * to bottom by exact name or by pattern.
 */
#include "ResourceNames.h"

namespace pack {
namespace {

// The text is made from the identifier itself, so the two cannot differ.
#define KELM2_NAME_RESOURCE(name, id) {#name, (id)},
constexpr NamedResource kResources[] = {KELM2_RESOURCE_IDS(KELM2_NAME_RESOURCE)};
#undef KELM2_NAME_RESOURCE

bool matches(std::string_view name, std::string_view pattern) {
    // "DATA_*" accepts what starts with "DATA_", and a lone "*" accepts every name.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

} // namespace

std::optional<ResourceId> findResource(std::string_view name) {
    for (const NamedResource& resource : kResources) {
        if (resource.name == name)
            return resource.id;
    }
    return std::nullopt;
}

std::vector<NamedResource> matchResources(std::string_view pattern) {
    std::vector<NamedResource> found;
    for (const NamedResource& resource : kResources) {
        if (matches(resource.name, pattern))
            found.push_back(resource);
    }
    return found;
}

} // namespace pack
