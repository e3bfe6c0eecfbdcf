/*
 * Stands in for the window system by keeping the program's requests as flags in the handset's
 * Window. No message arrives by itself: the test's script, run by runMessageLoop, calls send or
 * pump, which enter the registered procedure directly. The class has to be registered before the
 * window is created, because creation checks for the procedure.
 */
#include "ScriptedWindow.h"

#include "HostProcess.h"
#include "ScriptedHandset.h"

#include <utility>

namespace host {
namespace {

using Fault = scripted::Window::Fault;

scripted::Window& getWindow() {
    return scripted::Handset::get().window;
}

} // namespace

void scripted::Window::pump() {
    // Painting does not clear the flag; until validateWindow or destroyWindow does, each pump
    // sends Paint again.
    if (isInvalid)
        send({MessageType::Paint});
    // The timer is disarmed before its message goes out, so a handler can arm it again for the
    // next pump. The delay itself is not waited for.
    if (std::exchange(timerDelayMs, std::nullopt))
        send({MessageType::Timer});
}

std::optional<int> setUpHandset(Arguments /*arguments*/) {
    return std::nullopt;
}

bool raiseRunningInstance(std::string_view /*name*/) {
    return getWindow().anotherInstanceRuns;
}

bool registerWindowClass(std::string_view /*name*/, WindowProc procedure) {
    if (getWindow().fault == Fault::RegisterClass)
        return false;
    getWindow().procedure = procedure;
    return true;
}

void unregisterWindowClass() {
    getWindow().procedure = nullptr;
}

bool createWindow(std::string_view title, Size /*size*/) {
    scripted::Window& window = getWindow();
    window.title = title;
    // Cleared so that a quit from an earlier window does not keep runMessageLoop from closing this
    // one.
    window.isQuitPosted = false;
    window.exists = window.procedure && window.fault != Fault::CreateWindow;
    return window.exists;
}

void destroyWindow() {
    getWindow().exists = false;
    // Drops the pending paint and timer, so a later pump has nothing to send to a window that is
    // gone.
    validateWindow();
    killTimer();
}

Size getClientSize() {
    // The window fills the screen, whatever size createWindow was given.
    return getScreenSize();
}

void invalidateWindow() {
    getWindow().isInvalid = true;
}

void validateWindow() {
    getWindow().isInvalid = false;
}

bool openDisplay() {
    return getWindow().isDisplayOpen = getWindow().fault != Fault::OpenDisplay;
}

void closeDisplay() {
    getWindow().isDisplayOpen = false;
}

bool openKeys() {
    return getWindow().areKeysOpen = getWindow().fault != Fault::OpenKeys;
}

void closeKeys() {
    getWindow().areKeysOpen = false;
}

void suspendDisplayAndKeys() {
    getWindow().isSuspended = true;
}

void resumeDisplayAndKeys() {
    getWindow().isSuspended = false;
}

void armTimer(uint32_t delayMs) {
    // There is one timer, so arming it again replaces the earlier delay.
    getWindow().timerDelayMs = delayMs;
}

void killTimer() {
    getWindow().timerDelayMs.reset();
}

void runMessageLoop() {
    const scripted::Window& window = getWindow();
    if (window.script)
        window.script();
    // Read after the script, which may have made the program quit; otherwise Close gives it the
    // chance to shut down.
    if (!window.isQuitPosted)
        window.send({MessageType::Close});
}

void postQuit() {
    getWindow().isQuitPosted = true;
}

} // namespace host
