#pragma once

#include "HostWindow.h"
#include "Keypad.h"
#include "Presenter.h"
#include "SdlHandles.h"
#include "Stylus.h"

#include <optional>
#include <string>

namespace host::sdl {

/// The desktop window that plays the handset's screen, keypad and stylus, and its message loop.
class Window {
public:
    /// Null when the window cannot be made.
    static std::unique_ptr<Window> create(const std::string& title, Size screen, bool fullscreen,
                                          WindowProc procedure);
    Window(WindowPtr window, Size screen, WindowProc procedure);

    /// Asks the message loop to bring the window forward. May be called on any thread.
    static void postRaise();

    /// Follows the shape of the window.
    Size getScreenSize() const { return m_screen; }
    Presenter& getPresenter() { return m_presenter; }

    void setInvalid(bool invalid) { m_invalid = invalid; }
    void setKeysOpen(bool open) { m_keysOpen = open; }
    void setSuspended(bool suspended);

    void armTimer(uint32_t delayMs) { m_timerDue = SDL_GetTicks64() + delayMs; }
    void killTimer() { m_timerDue.reset(); }

    void runMessageLoop();
    void postQuit() { m_quit = true; }

private:
    bool waitForEvent(SDL_Event& event) const;
    void fireTimer();

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleInput(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleLoneText(std::string_view typed);
    void followWindowSize();

    Size getWindowSize() const;
    Viewport getViewport() const { return {m_screen, getWindowSize()}; }
    void send(MessageType type) const { m_procedure({type}); }
    void send(const std::optional<Message>& message) const;

    WindowPtr m_window;
    WindowProc m_procedure;
    Size m_unturnedScreen;
    Size m_screen;
    Presenter m_presenter;
    Keypad m_keypad;
    Stylus m_stylus;

    std::optional<uint64_t> m_timerDue;
    bool m_invalid = false;
    bool m_keysOpen = false;
    bool m_suspended = false;
    bool m_quit = false;
};

} // namespace host::sdl
