#pragma once

#include "HostWindow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host::scripted {

/// The window system: what the program has asked of it, and the way to send the program messages.
struct Window {
    enum class Fault { None, RegisterClass, CreateWindow, OpenDisplay, OpenKeys };

    /// Calls the window procedure at once and answers what it does.
    bool send(const Message& message) const { return procedure && procedure(message); }

    /// Sends what is pending: Paint when the window is invalid, then Timer when it is armed.
    void pump();

    // Set by the test.
    Fault fault = Fault::None;
    bool anotherInstanceRuns = false;
    /// Stands in for the message loop. Unless the program has quit by its end, the window is then closed.
    std::function<void()> script;

    // Set by the program.
    WindowProc procedure = nullptr;
    std::string title;
    bool exists = false;
    bool isInvalid = false;
    bool isDisplayOpen = false;
    bool areKeysOpen = false;
    bool isSuspended = false;
    bool isQuitPosted = false;
    std::optional<uint32_t> timerDelayMs;
};

} // namespace host::scripted
