#pragma once

#include "CApplet.h"
#include "Events.h"
#include "ScriptedHandset.h"

#include <cstdint>
#include <functional>
#include <optional>

/// One run of an application in the real applet on a scripted handset, with the test in place of the message
/// loop. Input is queued as the window would queue it and arrives with the next frame. To restart the
/// application with its saved files, make a new driver on the same handset.
class AppDriver {
public:
    static constexpr uint32_t kFrameMs = CApplet::kFrameDelayMs;

    /// Starts the application; its first frame delivers EVENT_START.
    AppDriver(host::scripted::Handset& handset, AppFactory createApp);
    ~AppDriver() { close(); }
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    /// Lets the time pass, then runs a frame unless the window is inactive or the application has quit.
    void runFrame(uint32_t elapsedMs = kFrameMs);
    /// Is called after every frame from now on.
    void setFrameListener(std::function<void(uint32_t elapsedMs)> listener) {
        m_listener = std::move(listener);
    }
    /// Runs frames until at least so long has passed.
    void runFor(uint32_t durationMs, uint32_t frameMs = kFrameMs);

    /// The handset must have the key.
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    /// Down, a frame, up, a frame.
    void pressKey(KeyCode key);

    void stylusDown(int x, int y);
    void stylusMove(int x, int y);
    void stylusUp(int x, int y);
    /// Down, a frame, up, a frame.
    void tap(int x, int y);

    /// Swaps the screen's width and height.
    void turn();
    void resizeScreen(host::Size size);

    /// EVENT_SUSPEND arrives at once.
    void deactivate();
    void activate();

    /// Whether the start-up failed or the application has asked to end. It lives on until close.
    bool hasQuit() const { return !m_started || m_handset.window.isQuitPosted; }
    /// Closes the window, shuts the application down and answers the exit code, the same on every call.
    int close();

    CApplet& getApplet() { return m_applet; }

private:
    void sendStylus(host::MessageType type, int x, int y);

    host::scripted::Handset& m_handset;
    CApplet m_applet;
    std::function<void(uint32_t)> m_listener;
    bool m_started = false;
    std::optional<int> m_exitCode;
};
