#pragma once

#include "InstanceLock.h"
#include "Options.h"
#include "Speaker.h"
#include "Vibrator.h"
#include "Window.h"

#include <optional>

namespace host::sdl {

/// Everything that the host's functions share: the one handset that this process plays on the desktop.
struct Desktop {
    static Desktop& get();

    /// Starts SDL's video. A failure is explained on standard error.
    bool connect(std::string_view programName);
    /// Closes the window and the devices, and stops SDL.
    void disconnect();

    /// Tells this display from the user's others; empty when the environment names none.
    static std::string getDisplayName();

    Options options;
    InstanceLock instanceLock;
    WindowProc procedure = nullptr;
    std::unique_ptr<Window> window;

    // Opened when first needed, so a player who wants neither is never kept waiting for them.
    std::optional<Speaker> speaker;
    std::optional<Vibrator> vibrator;
};

} // namespace host::sdl
