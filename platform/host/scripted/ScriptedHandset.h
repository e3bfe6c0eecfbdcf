#pragma once

#include "ScriptedDisplay.h"
#include "ScriptedSound.h"
#include "ScriptedStorage.h"
#include "ScriptedWindow.h"

namespace host::scripted {

/// A handset fresh from the box, which the host's functions work on for as long as it lives. There is one
/// at a time, and it must outlive the programs that run on it. The clocks are not part of it.
class Handset {
public:
    explicit Handset(const ScreenMode& mode = {});
    ~Handset();
    Handset(const Handset&) = delete;
    Handset& operator=(const Handset&) = delete;

    /// Stops the program when there is none.
    static Handset& get();

    /// Moves the clocks and plays the sounds on.
    void passTime(uint32_t milliseconds);

    Window window;
    Display display;
    Speaker speaker;
    Vibrator vibrator;
    Storage storage;
};

} // namespace host::scripted
