#pragma once

#include <optional>
#include <span>
#include <string_view>

/// The program's place on the handset.
namespace host {

/// As `main` receives them, the program's own name first.
using Arguments = std::span<const char* const>;

/// Sets the handset up as the command line describes it. Gives an exit code when the program has nothing
/// more to do, because help was asked for or an option was refused.
std::optional<int> setUpHandset(Arguments arguments);

/// When the program of this name already runs, brings its window to the foreground and answers true.
/// Otherwise this process is the one that later starts will find.
bool raiseRunningInstance(std::string_view name);

} // namespace host
