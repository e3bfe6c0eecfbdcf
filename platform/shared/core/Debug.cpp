/*
 * Builds debug lines in fixed buffers, cutting what does not fit, and passes them to the host.
 * Ordinary text and failures differ in severity, and debugFail() writes its line before it traps,
 * so the place of the failure gets reported.
 */
#include "Debug.h"

#include "HostDebug.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using Line = std::array<char, 256>;

constexpr size_t kDumpLabelLength = 9;
constexpr size_t kDumpBytesPerLine = 8;
constexpr size_t kDumpCellWidth = 3;

char printable(uint8_t byte) {
    return byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
}

void dumpLine(std::string_view label, size_t offset, std::span<const uint8_t> bytes) {
    constexpr size_t kHexWidth = kDumpBytesPerLine * kDumpCellWidth;
    std::array<char, kHexWidth + 1> hex{};
    // Zero-filled and one longer than a full line, so the text is terminated however few bytes are
    // written.
    std::array<char, kDumpBytesPerLine + 1> characters{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Each call writes three characters and a terminator, which the next cell overwrites;
        // hence the limit of one more than the cell width.
        std::snprintf(&hex[i * kDumpCellWidth], kDumpCellWidth + 1, "%02x ", bytes[i]);
        characters[i] = printable(bytes[i]);
    }
    // The label need not be terminated, so its length is passed along. Padding the hexadecimal
    // part to 24 columns keeps the characters of a short last line aligned.
    debugPrint("%.*s: %04zx: %-*s  %s", static_cast<int>(label.size()), label.data(), offset,
               static_cast<int>(kHexWidth), hex.data(), characters.data());
}

} // namespace

void debugPrint(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    debugPrintV(format, arguments);
    va_end(arguments);
}

void debugPrintV(const char* format, va_list arguments) {
    Line line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    host::writeDebugLine(host::Severity::Debug, line.data());
}

void debugHexDump(std::string_view label, std::span<const uint8_t> bytes) {
    for (size_t offset = 0; offset < bytes.size(); offset += kDumpBytesPerLine) {
        // The last line may be short: 10 bytes give lines of 8 and 2.
        const size_t count = std::min(kDumpBytesPerLine, bytes.size() - offset);
        dumpLine(label.substr(0, kDumpLabelLength), offset, bytes.subspan(offset, count));
    }
}

void debugReportFailure(const char* file, int line) {
    Line text{};
    std::snprintf(text.data(), text.size(), "ASSERT FAILED - File: %s, Line: %i", file, line);
    host::writeDebugLine(host::Severity::Assertion, text.data());
}

void debugFail(const char* file, int line) {
    debugReportFailure(file, line);
    host::trap();
}
