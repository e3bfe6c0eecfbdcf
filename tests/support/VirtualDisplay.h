#pragma once

#include "HostScreen.h"
#include "Process.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// An X server of the test's own. It has no window manager: the test does what one would.
class VirtualDisplay {
public:
    using WindowId = unsigned long;

    /// What a window shows, each pixel 0xRRGGBB.
    struct Picture {
        host::Size size;
        std::vector<uint32_t> pixels;

        uint32_t at(int x, int y) const { return pixels.at(y * size.width + x); }
        bool operator==(const Picture&) const = default;
    };

    explicit VirtualDisplay(host::Size size = {1280, 1024});
    ~VirtualDisplay();

    bool isOpen() const { return m_connection != nullptr; }

    /// Puts a program on this display, with a silent audio device, and keeps it off the user's desktop.
    Process::Environment getEnvironment() const;

    /// The visible windows of this title, the topmost last.
    std::vector<WindowId> findWindows(const std::string& title) const;
    /// Waits for the first of them; 0 when none comes.
    WindowId waitForWindow(const std::string& title) const;

    /// Runs xdotool with these words, as in "key Down Return".
    bool xdotool(const std::string& words) const;

    /// The window must lie wholly on the display.
    Picture capture(WindowId window) const;

    /// Like a click on the window's close button.
    void close(WindowId window) const;
    void focus(WindowId window) const;
    /// Takes the window out of sight, and from now on grants no window's request to be shown.
    void moveToOtherWorkspace(WindowId window) const;
    /// Whether a window has asked for the foreground since then.
    bool takeActivationRequest() const;
    /// Opens another window on top of all others, and gives it the focus.
    WindowId openOtherWindow() const;
    bool isTopmost(WindowId window) const;

private:
    struct Connection;

    std::vector<WindowId> getVisibleWindows() const;

    Process m_server;
    std::string m_name;
    std::unique_ptr<Connection> m_connection;
};
