/*
 * Holds the one living Handset in a file-wide pointer, through which the host's functions reach
 * its devices.
 */
#include "ScriptedHandset.h"

#include "HostDebug.h"
#include "ScriptedClock.h"

namespace host::scripted {
namespace {

Handset* current = nullptr;

void require(bool condition, std::string_view complaint) {
    if (condition)
        return;
    showError(complaint);
    trap();
}

} // namespace

Handset::Handset(const ScreenMode& mode) {
    // Checked before the pointer is set, so a second handset stops the program instead of
    // displacing the first.
    require(current == nullptr, "There is a scripted handset already.");
    current = this;
    display.mode = mode;
}

Handset::~Handset() {
    current = nullptr;
}

Handset& Handset::get() {
    require(current != nullptr, "The host was called without a scripted handset.");
    return *current;
}

void Handset::passTime(uint32_t milliseconds) {
    // The clocks move first, so a sound's end notification already sees the new time.
    advanceClock(milliseconds);
    speaker.advance(milliseconds);
}

} // namespace host::scripted
