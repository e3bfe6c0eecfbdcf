#pragma once

#include "ByteWriter.h"

#include <memory>
#include <string_view>
#include <vector>

using pack::Bytes;
using pack::ByteSpan;
using Seeds = std::vector<Bytes>;

/// Hands bytes to something that parses them, and then uses the result as the game would. A failed assertion
/// is an allowed end. Only one target exists at a time, since it may hold the scripted handset.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs, for the fuzzer to start from.
    virtual Seeds makeSeeds() = 0;
    /// Whether the input was accepted and used to the end, as every seed must be.
    virtual bool run(ByteSpan input) = 0;
};

struct NamedTarget {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*create)();
};

template <typename Target, auto... Arguments>
std::unique_ptr<FuzzTarget> createTarget() {
    return std::make_unique<Target>(Arguments...);
}

std::vector<NamedTarget> getArchiveTargets();
std::vector<NamedTarget> getResourceTargets();
std::vector<NamedTarget> getGameTargets();
std::vector<NamedTarget> getNetworkTargets();
std::vector<NamedTarget> getAllTargets();

/// Stops the program, which is a finding, when something that no input may break does not hold.
void require(bool holds, const char* rule);

/// Reads every byte, so that AddressSanitizer judges a view that nothing else would follow.
void touch(std::span<const std::byte> bytes);
