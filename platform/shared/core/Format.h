#pragma once

#include "CGenUtil.h"
#include "FormatArg.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// All text is formatted through these. Each cuts its text to the destination, terminates it, and returns
// the number of characters written. See CGenUtil::formatV for the conversions.

inline int32_t platformFormatV(std::span<char> destination, std::string_view format, FormatArgs arguments) {
    return CGenUtil::formatV(destination, format, arguments);
}

inline int32_t platformFormatVWide(std::span<char16_t> destination, std::u16string_view format,
                                   FormatArgs arguments) {
    return CGenUtil::formatVWide(destination, format, arguments);
}

template <typename... Args>
int32_t formatString(std::span<char> destination, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> arguments{FormatArg(args)...};
    return platformFormatV(destination, format, arguments);
}

template <typename... Args>
int32_t formatWideString(std::span<char16_t> destination, std::u16string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> arguments{FormatArg(args)...};
    return platformFormatVWide(destination, format, arguments);
}
