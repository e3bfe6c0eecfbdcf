#include "Options.h"

#include <algorithm>
#include <cctype>

namespace host::sdl {
namespace {

template <typename Value>
struct Choice {
    std::string_view name;
    Value value;
};

constexpr Choice<Size> kScreens[] = {
    {"240x320", {240, 320}}, {"240x300", {240, 300}}, {"240x298", {240, 298}},
    {"320x240", {320, 240}}, {"400x240", {400, 240}},
};

constexpr Choice<PixelLayout> kDepths[] = {{"16", kLayout565}, {"32", kLayout888}};

/// As in "a, b or c".
template <typename Value, size_t Count>
std::string listNames(const Choice<Value> (&choices)[Count]) {
    std::string names(choices[0].name);
    for (size_t i = 1; i < Count; ++i)
        names.append(i + 1 < Count ? ", " : " or ").append(choices[i].name);
    return names;
}

/// The user's own words, kept to one line.
std::string quote(std::string_view text) {
    std::string quoted = "'" + std::string(text) + "'";
    std::replace_if(
        quoted.begin(), quoted.end(), [](unsigned char c) { return std::iscntrl(c); }, '?');
    return quoted;
}

/// Takes the option's value off the arguments. Answers the refusal, if any.
template <typename Value, size_t Count>
std::string choose(std::string_view option, Arguments& rest, const Choice<Value> (&choices)[Count],
                   Value& chosen) {
    const std::string rule = std::string(option) + " takes " + listNames(choices);
    if (rest.empty())
        return rule + ".";
    const std::string_view name = rest.front();
    rest = rest.subspan(1);
    for (const Choice<Value>& choice : choices) {
        if (choice.name == name) {
            chosen = choice.value;
            return {};
        }
    }
    return rule + ", not " + quote(name) + ".";
}

} // namespace

Options parseOptions(Arguments arguments) {
    Options options;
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
            options.refusal = "There is no option " + quote(option) + "; --help lists them.";
    }
    return options;
}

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
