#pragma once

#include "HostProcess.h"
#include "HostScreen.h"

#include <string>
#include <string_view>

/// What the programs that describe a handset on their command line have in common. A refusal is one line
/// for the user, and is empty when nothing is wrong.
namespace host::posix {

template <typename Value>
struct Choice {
    std::string_view name;
    Value value;
};

inline constexpr Choice<Size> kScreens[] = {
    {"240x320", {240, 320}}, {"240x300", {240, 300}}, {"240x298", {240, 298}},
    {"320x240", {320, 240}}, {"400x240", {400, 240}},
};

inline constexpr Choice<PixelLayout> kDepths[] = {{"16", kLayout565}, {"32", kLayout888}};

/// The user's own words, kept to one line.
std::string quote(std::string_view text);

std::string refuseUnknown(std::string_view option);

/// As in "a, b or c".
template <typename Value, size_t Count>
std::string listNames(const Choice<Value> (&choices)[Count]) {
    std::string names(choices[0].name);
    for (size_t i = 1; i < Count; ++i)
        names.append(i + 1 < Count ? ", " : " or ").append(choices[i].name);
    return names;
}

/// Takes the option's value off the arguments and hands it to `accept`, which answers whether it is one of
/// the `expected`. Answers the refusal, if any.
template <typename Accept>
std::string takeValue(std::string_view option, Arguments& rest, const std::string& expected, Accept accept) {
    const std::string rule = std::string(option) + " takes " + expected;
    if (rest.empty())
        return rule + ".";
    const std::string_view value = rest.front();
    rest = rest.subspan(1);
    return accept(value) ? "" : rule + ", not " + quote(value) + ".";
}

/// Likewise, for a value that names one of the choices.
template <typename Value, size_t Count, typename Target>
std::string choose(std::string_view option, Arguments& rest, const Choice<Value> (&choices)[Count],
                   Target& chosen) {
    return takeValue(option, rest, listNames(choices), [&](std::string_view name) {
        for (const Choice<Value>& choice : choices) {
            if (choice.name == name) {
                chosen = choice.value;
                return true;
            }
        }
        return false;
    });
}

} // namespace host::posix
