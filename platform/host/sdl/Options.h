#pragma once

#include "HostProcess.h"
#include "HostScreen.h"

#include <string>
#include <string_view>

namespace host::sdl {

/// The handset that the command line describes.
struct Options {
    ScreenMode screen = {{240, 320}, kLayout888};
    bool fullscreen = false;
    bool debug = false;
    bool help = false;

    /// One line saying what was wrong with the command line; empty when nothing was.
    std::string refusal;
};

Options parseOptions(Arguments arguments);

/// The answer to --help.
std::string getUsage();

} // namespace host::sdl
