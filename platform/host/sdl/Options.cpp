/*
 * Reads the command line into Options and words the help text. Parsing goes from left to right and
 * stops at the first refusal, which is left in the result for the caller to look at before the
 * other fields.
 */
#include "Options.h"

#include "CommandLine.h"

namespace host::sdl {

using namespace posix;

Options parseOptions(Arguments arguments) {
    Options options;
    // Skips the program's name. An empty list has none, and subspan(1) on it would be undefined.
    Arguments rest = arguments.subspan(arguments.empty() ? 0 : 1);
    while (!rest.empty() && options.refusal.empty()) {
        const std::string_view option = rest.front();
        rest = rest.subspan(1);
        if (option == "--screen")
            options.refusal = choose(option, rest, kScreens, options.screen.size);
        else if (option == "--depth")
            options.refusal = choose(option, rest, kDepths, options.screen.layout);
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--debug")
            options.debug = true;
        else if (option == "--help")
            options.help = true;
        else
            options.refusal = refuseUnknown(option);
    }
    return options;
}

// The sizes come from the table that the parser chooses from, so they stay in step. The depths and
// both defaults are written out: change them along with kDepths, the order of kScreens and the
// initial values in Options.
std::string getUsage() {
    return "Usage: kelm2 [options]\n"
           "Heads-up Texas Hold'em, on a handset in a window.\n"
           "\n"
           "  --screen WxH   the handset's screen, by default the first of\n"
           "                 " +
           listNames(kScreens) +
           "\n"
           "  --depth 16|32  its bits per pixel, by default 32\n"
           "  --fullscreen   fill the desktop\n"
           "  --debug        write debug lines, which show the deck, to standard error\n"
           "  --help         show this text\n"
           "\n"
           "Arrows move, Enter selects, Escape goes back. F1 and F2 are the soft keys, F6 and F7\n"
           "raise and lower the volume, F8 and F9 are * and #. The mouse is the stylus. Make the\n"
           "window wider than tall to turn the handset.\n";
}

} // namespace host::sdl
