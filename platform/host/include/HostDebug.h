#pragma once

#include <string_view>

/// The handset's debug output.
namespace host {

enum class Severity {
    Debug,     ///< Shown only when the user asked for debug output.
    Assertion, ///< Always shown.
};

/// Writes one line; the line break is added.
void writeDebugLine(Severity severity, std::string_view line);

/// Tells the user in one plain sentence why the program cannot go on.
void showError(std::string_view sentence);

/// Stops the program at once, where a debugger can catch it.
[[noreturn]] void trap();

} // namespace host
