#pragma once

#include "HostProcess.h"
#include "HostScreen.h"
#include "PokerCodes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// The run that the command line describes.
struct AutoplayOptions {
    enum class Play { Single, Career, Monkey };

    /// The first argument is the program's name.
    static AutoplayOptions parse(host::Arguments arguments);
    /// The answer to --help.
    static std::string getUsage();

    Play play = Play::Single;
    uint32_t seed = 1;
    /// The run ends at whichever limit comes first. Parsing leaves at least one of them set.
    std::optional<uint32_t> matches;
    std::optional<uint32_t> frames;
    std::optional<GameType> type;
    host::ScreenMode screen = {{240, 320}, host::kLayout888};
    std::optional<uint32_t> language;
    /// Empty to keep the saved files in memory.
    std::filesystem::path saveDirectory;
    /// Empty to take no pictures.
    std::filesystem::path shotDirectory;
    bool debug = false;
    bool help = false;

    /// One line saying what was wrong with the command line; empty when nothing was.
    std::string refusal;
};
