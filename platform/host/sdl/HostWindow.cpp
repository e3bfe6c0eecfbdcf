// HostWindow.h and HostScreen.h on the desktop.

#include "HostWindow.h"

#include "Desktop.h"
#include "HostDebug.h"

namespace host {
namespace {

using sdl::Desktop;

// Null before createWindow and after destroyWindow, so callers look the window up each time and do
// not keep the pointer.
sdl::Window* findWindow() {
    return Desktop::get().window.get();
}

/// Without a window there is nothing to do.
template <typename... Parameters>
bool tellWindow(void (sdl::Window::*operation)(Parameters...), Parameters... arguments) {
    sdl::Window* window = findWindow();
    if (window)
        (window->*operation)(arguments...);
    // Says whether there was a window, not how the operation went. openKeys passes this on as its
    // own result.
    return window != nullptr;
}

// Holds a mode but no window. It looks the window up for each frame, so it may outlive the window,
// and its frames are then dropped.
class WindowScreen final : public Screen {
public:
    explicit WindowScreen(const ScreenMode& mode) : m_mode(mode) {}

    const ScreenMode& getMode() const override { return m_mode; }

    void present(std::span<const uint8_t> frame) override {
        sdl::Window* window = findWindow();
        // A frame of any other length is dropped, because the presenter takes the row length and
        // row count from the mode and would read past a shorter one.
        if (window && std::ssize(frame) == m_mode.getFrameSize())
            window->getPresenter().present(m_mode, frame);
    }

private:
    ScreenMode m_mode;
};

} // namespace

bool registerWindowClass(std::string_view name, WindowProc procedure) {
    // Kept until createWindow passes it to the window, so the class has to be registered first.
    Desktop::get().procedure = procedure;
    return Desktop::get().connect(name);
}

void unregisterWindowClass() {
    Desktop::get().disconnect();
}

bool createWindow(std::string_view title, Size size) {
    Desktop& desktop = Desktop::get();
    desktop.window =
        sdl::Window::create(std::string(title), size, desktop.options.fullscreen, desktop.procedure);
    if (!desktop.window) {
        showError(std::string("The window cannot be opened: ") + SDL_GetError());
        return false;
    }
    // Listening starts only when there is a window to raise. Knocks made since the claim wait in
    // the socket's queue until then, and postRaise runs on the listener's thread.
    desktop.instanceLock.listen(sdl::Window::postRaise);
    return true;
}

void destroyWindow() {
    Desktop::get().window.reset();
}

Size getClientSize() {
    return getScreenSize();
}

void invalidateWindow() {
    tellWindow(&sdl::Window::setInvalid, true);
}

void validateWindow() {
    tellWindow(&sdl::Window::setInvalid, false);
}

// The window is the handset's whole display, so there is nobody to take it from or give it back to.
bool openDisplay() {
    return findWindow() != nullptr;
}

void closeDisplay() {}

bool openKeys() {
    return tellWindow(&sdl::Window::setKeysOpen, true);
}

void closeKeys() {
    tellWindow(&sdl::Window::setKeysOpen, false);
}

void suspendDisplayAndKeys() {
    tellWindow(&sdl::Window::setSuspended, true);
}

void resumeDisplayAndKeys() {
    tellWindow(&sdl::Window::setSuspended, false);
}

void armTimer(uint32_t delayMs) {
    tellWindow(&sdl::Window::armTimer, delayMs);
}

void killTimer() {
    tellWindow(&sdl::Window::killTimer);
}

void runMessageLoop() {
    tellWindow(&sdl::Window::runMessageLoop);
}

void postQuit() {
    tellWindow(&sdl::Window::postQuit);
}

Size getScreenSize() {
    const sdl::Window* window = findWindow();
    // Before there is a window, the size from the command line answers.
    return window ? window->getScreenSize() : Desktop::get().options.screen.size;
}

std::unique_ptr<Screen> openScreen() {
    if (!findWindow())
        return nullptr;
    // The screen keeps the size of this moment. If the window reports another size later, a new
    // screen has to be opened to draw at it.
    return std::make_unique<WindowScreen>(ScreenMode{getScreenSize(), Desktop::get().options.screen.layout});
}

} // namespace host
