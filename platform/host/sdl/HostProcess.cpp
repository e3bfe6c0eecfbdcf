// HostProcess.h, HostDebug.h and HostClock.h on the desktop.

#include "HostProcess.h"

#include "Desktop.h"
#include "HostClock.h"
#include "HostDebug.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

using sdl::Desktop;

constexpr int kExitBadUsage = 2;
constexpr const char* kErrorCaption = "KELM2";

// A string_view need not end in a zero byte, so the precision carries its length.
void printLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

/// Started from a desktop's menu or file manager, the program has nobody reading its standard error.
bool needsMessageBox() {
    // Run from a terminal, the printed line is enough, and no box opens.
    return SDL_getenv("XDG_CURRENT_DESKTOP") && ::isatty(STDERR_FILENO) == 0;
}

// Whole units since the clock's epoch, with the fraction cut off: 1999 ms read in seconds give 1.
template <typename Clock, typename Unit>
int64_t readClock() {
    return std::chrono::duration_cast<Unit>(Clock::now().time_since_epoch()).count();
}

} // namespace

// A value is the exit code to end with at once; nothing means go on. The refusal is looked at
// before the help, so a bad option after --help still ends with 2.
std::optional<int> setUpHandset(Arguments arguments) {
    const sdl::Options& options = Desktop::get().options = sdl::parseOptions(arguments);
    if (!options.refusal.empty()) {
        printLine("kelm2: " + options.refusal);
        return kExitBadUsage;
    }
    if (options.help) {
        std::fputs(sdl::getUsage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

// True when another process of this user holds the name. The display is part of what is claimed,
// so one instance can run on each display. When the environment names no display, nothing is
// claimed and the program goes on.
bool raiseRunningInstance(std::string_view name) {
    const std::string display = Desktop::getDisplayName();
    return !display.empty() && !Desktop::get().instanceLock.claim(std::string(name) + '/' + display);
}

void writeDebugLine(Severity severity, std::string_view line) {
    if (severity == Severity::Assertion || Desktop::get().options.debug)
        printLine(line);
}

void showError(std::string_view sentence) {
    printLine(sentence);
    if (needsMessageBox())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kErrorCaption, std::string(sentence).c_str(), nullptr);
}

void trap() {
    showError("KELM2 has to stop: one of its files is damaged, or the program has a fault.");
    std::abort();
}

// Cut to 32 bits, the count starts again from 0 every 2^32 ms, about 49.7 days. Unsigned
// subtraction of two readings still gives the right interval across that point.
uint32_t getTickCount() {
    return static_cast<uint32_t>(readClock<std::chrono::steady_clock, std::chrono::milliseconds>());
}

int64_t getUnixTime() {
    return readClock<std::chrono::system_clock, std::chrono::seconds>();
}

} // namespace host
