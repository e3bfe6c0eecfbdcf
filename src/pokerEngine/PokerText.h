#pragma once

#include "Format.h"

#include <array>
#include <string>
#include <string_view>

/// Formats a text for the engine's log.
template <typename... Args>
std::string formatText(std::string_view format, const Args&... args) {
    std::array<char, 256> text{};
    formatString(text, format, args...);
    return text.data();
}
