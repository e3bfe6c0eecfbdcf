/*
 * Turns the command line into an AutoplayOptions and writes the help text from the same tables of
 * names. parse walks a span of arguments that shrinks from the front: takeOption removes an
 * option's name and hands the rest by reference to a helper, which takes the value if there is
 * one. Success is an empty string and a refusal is a line of text, so the first non-empty answer
 * ends the walk. The default limits are filled in after that, since they depend on the way of
 * playing.
 */
#include "AutoplayOptions.h"

#include "CommandLine.h"

#include <charconv>

namespace {

using namespace host::posix;
using enum AutoplayOptions::Play;

constexpr uint32_t kDefaultMonkeyFrames = 20000;

constexpr Choice<AutoplayOptions::Play> kPlays[] = {
    {"single", Single}, {"career", Career}, {"monkey", Monkey}};
constexpr Choice<GameType> kTypes[] = {
    {"limit", GameType::Limit}, {"no-limit", GameType::NoLimit}, {"pot-limit", GameType::PotLimit}};

// Target may be a plain uint32_t, as for the seed, or an optional one, as for the limits. It is
// assigned even when the text is refused, so a caller has to look at the refusal before it uses
// the options.
template <typename Target>
std::string takeNumber(std::string_view option, host::Arguments& rest, Target& target) {
    const std::string expected = "a whole number from 0 to " + std::to_string(UINT32_MAX);
    return takeValue(option, rest, expected, [&](std::string_view digits) {
        uint32_t number = 0;
        const char* end = digits.data() + digits.size();
        const std::from_chars_result result = std::from_chars(digits.data(), end, number);
        target = number;
        // Both tests are needed: "12x" gives 12 without an error but stops at the x, while
        // 4294967296 is read to its end and is out of range. An empty text and "-1" give an error,
        // as an unsigned number takes no sign.
        return result.ec == std::errc() && result.ptr == end;
    });
}

// A name that starts with two dashes is refused, so that "--shots --debug" is a missing directory
// and not one called "--debug". An empty name is refused because an empty path already means that
// nothing goes to disk.
std::string takeDirectory(std::string_view option, host::Arguments& rest, std::filesystem::path& target) {
    return takeValue(option, rest, "a directory", [&](std::string_view name) {
        target = name;
        return !name.empty() && !name.starts_with("--");
    });
}

/// Answers the refusal, if any.
std::string takeOption(host::Arguments& rest, AutoplayOptions& options) {
    // Needs at least one argument, which the loop in parse makes sure of.
    const std::string_view option = rest.front();
    rest = rest.subspan(1);
    if (option == "--play")
        return choose(option, rest, kPlays, options.play);
    if (option == "--seed")
        return takeNumber(option, rest, options.seed);
    if (option == "--matches")
        return takeNumber(option, rest, options.matches);
    if (option == "--frames")
        return takeNumber(option, rest, options.frames);
    if (option == "--type")
        return choose(option, rest, kTypes, options.type);
    if (option == "--screen")
        return choose(option, rest, kScreens, options.screen.size);
    if (option == "--depth")
        return choose(option, rest, kDepths, options.screen.layout);
    if (option == "--language")
        return takeNumber(option, rest, options.language);
    if (option == "--dir")
        return takeDirectory(option, rest, options.saveDirectory);
    if (option == "--shots")
        return takeDirectory(option, rest, options.shotDirectory);
    // Just the two flags without a value get past this test. Without it, an unknown option would
    // switch on the help in the line below.
    if (option != "--debug" && option != "--help")
        return refuseUnknown(option);
    (option == "--debug" ? options.debug : options.help) = true;
    return {};
}

} // namespace

AutoplayOptions AutoplayOptions::parse(host::Arguments arguments) {
    AutoplayOptions options;
    // An empty argument list has no program name to skip, and a subspan from 1 would then be out
    // of range.
    host::Arguments rest = arguments.subspan(arguments.empty() ? 0 : 1);
    while (!rest.empty() && options.refusal.empty())
        options.refusal = takeOption(rest, options);

    // This asks whether a limit was given, not whether it is above zero: "--frames 0" counts as a
    // limit and keeps the default away.
    if (options.matches || options.frames)
        return options;
    // Decided after the loop, because --play may stand anywhere on the command line.
    if (options.play == Monkey)
        options.frames = kDefaultMonkeyFrames;
    else
        options.matches = 1;
    return options;
}

// The text calls the first name in kScreens the default, so that entry has to agree with the
// initial value of screen in the header.
std::string AutoplayOptions::getUsage() {
    return "Usage: kelm2-autoplay [options]\n"
           "Plays KELM2 by keys and stylus on a handset in memory, as fast as it can, with the\n"
           "kelm2.big that lies beside this program. The same seed gives the same run.\n"
           "\n"
           "  --play single   make random legal moves in single matches (the default)\n"
           "  --play career   go on with the career\n"
           "  --play monkey   press, tap, drag, turn, suspend and resume at random\n"
           "  --seed N        decides the cards and the input, by default 1\n"
           "  --matches N     stop after so many finished matches\n"
           "  --frames N      stop after so many frames and the step that is under way\n"
           "                  (without either: one match, or for the monkey " +
           std::to_string(kDefaultMonkeyFrames) +
           " frames)\n"
           "  --type TYPE     " +
           listNames(kTypes) +
           ", by default any\n"
           "  --screen WxH    the handset's screen, by default the first of\n"
           "                  " +
           listNames(kScreens) +
           "\n"
           "  --depth 16|32   its bits per pixel, by default 32\n"
           "  --language N    the line of the language menu, counted from 0\n"
           "  --dir DIR       where the saved files go, by default into memory\n"
           "  --shots DIR     write a PNG of each new screen and table phase there\n"
           "  --debug         write the debug lines to standard error\n"
           "  --help          show this text\n"
           "\n"
           "The exit code is 0, or 2 for a bad option, or 1 when something broke: an assertion,\n"
           "chips made or lost, or a table that makes no progress when played.\n";
}
