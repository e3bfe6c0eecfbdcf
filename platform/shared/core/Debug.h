#pragma once

#include <cstdarg>
#include <cstdint>
#include <span>
#include <string_view>

/// Writes one printf-style line to the debug output, cut to 255 characters.
[[gnu::format(printf, 1, 2)]] void debugPrint(const char* format, ...);
[[gnu::format(printf, 1, 0)]] void debugPrintV(const char* format, va_list arguments);

/// Writes the bytes eight to a line, in hexadecimal and as characters.
void debugHexDump(std::string_view label, std::span<const uint8_t> bytes);

/// Writes the assertion line for the caller's file and line, and carries on.
void debugReportFailure(const char* file = __builtin_FILE(), int line = __builtin_LINE());

/// Writes the assertion line for the caller's file and line, and stops the program.
[[noreturn]] void debugFail(const char* file = __builtin_FILE(), int line = __builtin_LINE());

/// Stops the program unless the condition holds. Assertions stay in every build.
constexpr void debugAssert(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (!condition) [[unlikely]]
        debugFail(file, line);
}
