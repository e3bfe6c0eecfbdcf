#include "Window.h"

#include "Foreground.h"
#include "Icon.h"

#include <algorithm>
#include <utility>

namespace host::sdl {
namespace {

constexpr Uint32 kRaiseEvent = SDL_USEREVENT;

/// A full-screen window starts at its full size, in case no window manager is there to enlarge it.
Size getFirstSize(Size screen, bool fullscreen) {
    SDL_Rect bounds{};
    if (fullscreen && SDL_GetDisplayBounds(0, &bounds) == 0)
        return {bounds.w, bounds.h};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return Viewport::getComfortableWindow(screen, {bounds.w, bounds.h});
}

/// The text of a key that was just pressed waits right behind it in the queue.
std::string takeTypedText() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return {};
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text.text;
}

std::optional<Button> toButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Button::Left;
    case SDL_BUTTON_RIGHT:
        return Button::Right;
    case SDL_BUTTON_MIDDLE:
        return Button::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<Window> Window::create(const std::string& title, Size screen, bool fullscreen,
                                       WindowProc procedure) {
    const Size size = getFirstSize(screen, fullscreen);
    const Uint32 flags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.width, size.height, flags));
    if (!window)
        return nullptr;
    const int32_t shortSide = std::min(screen.width, screen.height);
    SDL_SetWindowMinimumSize(window.get(), shortSide, shortSide);
    SDL_SetWindowIcon(window.get(), drawIcon().get());
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());
    return std::make_unique<Window>(std::move(window), screen, procedure);
}

Window::Window(WindowPtr window, Size screen, WindowProc procedure)
    : m_window(std::move(window)), m_procedure(procedure), m_unturnedScreen(screen),
      m_screen(Viewport::orient(screen, getWindowSize())), m_presenter(*m_window) {}

void Window::postRaise() {
    SDL_Event event{};
    event.type = kRaiseEvent;
    SDL_PushEvent(&event);
}

void Window::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (!suspended)
        return;
    m_keypad.forgetKeys();
    m_stylus.lift();
}

void Window::runMessageLoop() {
    while (!m_quit) {
        SDL_Event event;
        if (std::exchange(m_invalid, false))
            send(MessageType::Paint);
        else if (waitForEvent(event))
            handle(event);
        else if (m_timerDue && SDL_GetTicks64() >= *m_timerDue)
            fireTimer();
    }
}

/// Sleeps until there is an event or the timer is due.
bool Window::waitForEvent(SDL_Event& event) const {
    if (!m_timerDue)
        return SDL_WaitEvent(&event) != 0;
    const uint64_t timeLeft = *m_timerDue - std::min(*m_timerDue, SDL_GetTicks64());
    return SDL_WaitEventTimeout(&event, static_cast<int>(timeLeft)) != 0;
}

void Window::fireTimer() {
    m_timerDue.reset();
    send(m_stylus.takeMove());
    send(MessageType::Timer);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        send(MessageType::Close);
    else if (event.type == kRaiseEvent)
        bringToForeground(*m_window);
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window);
    else if (m_keysOpen && !m_suspended)
        handleInput(event);
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        followWindowSize();
        send(MessageType::Activated);
        send(MessageType::FocusGained);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        send(MessageType::Deactivated);
        send(MessageType::FocusLost);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Nothing empties the program's queue while it is inactive, so it learns of a turn on its return.
        if (!m_suspended)
            followWindowSize();
        send(MessageType::PositionChanged);
        m_presenter.repaint();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        m_invalid = true;
        m_presenter.repaint();
        break;
    default:
        break;
    }
}

void Window::handleInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        send(m_keypad.press(event.key, takeTypedText()));
        break;
    case SDL_KEYUP:
        send(m_keypad.release(event.key));
        break;
    case SDL_TEXTINPUT:
        handleLoneText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        m_stylus.move({event.motion.x, event.motion.y}, getViewport());
        break;
    default:
        break;
    }
}

/// Every click is a press of its own: the handset knows no double clicks.
void Window::handleButton(const SDL_MouseButtonEvent& event) {
    const std::optional<Button> button = toButton(event.button);
    if (!button)
        return;
    const Point position = {event.x, event.y};
    send(event.state == SDL_PRESSED ? m_stylus.press(*button, position, getViewport())
                                    : m_stylus.release(*button, position, getViewport()));
}

/// Text that came without its key, as from an input method, is a press and a release at once.
void Window::handleLoneText(std::string_view typed) {
    if (const VirtualKey key = Keypad::getSymbolKey(typed)) {
        send(Message{.type = MessageType::KeyDown, .key = key});
        send(Message{.type = MessageType::KeyUp, .key = key, .wasDown = true});
    }
}

void Window::followWindowSize() {
    const Size screen = Viewport::orient(m_unturnedScreen, getWindowSize());
    if (std::exchange(m_screen, screen) != screen)
        send(MessageType::ScreenReset);
}

Size Window::getWindowSize() const {
    Size size;
    SDL_GetWindowSize(m_window.get(), &size.width, &size.height);
    return size;
}

void Window::send(const std::optional<Message>& message) const {
    if (message)
        m_procedure(*message);
}

} // namespace host::sdl
