/*
 * Gathers the four groups of targets into one list, and provides the checks that targets apply
 * while they use an input.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

std::vector<NamedTarget> getAllTargets() {
    std::vector<NamedTarget> all;
    for (const auto& group :
         {getArchiveTargets(), getResourceTargets(), getGameTargets(), getNetworkTargets()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

void require(bool holds, const char* rule) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    // Aborts instead of throwing, so the handler for failed assertions cannot swallow it.
    std::abort();
}

void touch(std::span<const std::byte> bytes) {
    // Without volatile the compiler could drop these reads, whose values go unused.
    for (const volatile std::byte& byte : bytes) {
        [[maybe_unused]] const std::byte value = byte;
    }
}
