// kelm2-fuzz --list
// kelm2-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's options, corpus folders or input files]
//
// --seeds writes the target's seeds into the folder first.

#include "ArchiveBuilder.h"
#include "FuzzTarget.h"
#include "HostDebug.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct AssertionFailed {};

/// Never destroyed: libFuzzer ends the program from wherever it is.
FuzzTarget* target = nullptr;

std::optional<std::string_view> findOption(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return std::nullopt;
}

void writeSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const Bytes& seed : target->makeSeeds())
        require(pack::replaceFile(folder / ("seed-" + std::to_string(number++)), seed),
                "seeds can be written");
}

} // namespace

// The handset's debug output says nothing here, and an assertion ends only the input.

void host::writeDebugLine(Severity /*severity*/, std::string_view /*line*/) {}

void host::showError(std::string_view /*sentence*/) {}

void host::trap() {
    throw AssertionFailed();
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    const std::span<char*> arguments(*words, *count);
    for (const NamedTarget& candidate : getAllTargets()) {
        if (findOption(arguments, "--list"))
            std::puts(std::string(candidate.name).c_str());
        else if (findOption(arguments, "--target=") == candidate.name)
            target = candidate.create().release();
    }
    if (findOption(arguments, "--list"))
        std::exit(EXIT_SUCCESS);
    if (!target) {
        std::fputs("kelm2-fuzz: --target=NAME must give one of the names that --list prints.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (const auto folder = findOption(arguments, "--seeds="))
        writeSeeds(*folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    try {
        target->run({bytes, size});
    } catch (const AssertionFailed&) {
    }
    return 0;
}
