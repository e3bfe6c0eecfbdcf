#include "Foreground.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace host::sdl {
namespace {

/// Window managers grant what the user asks for, and put off a program that pushes itself forward.
constexpr long kAskedForByUser = 2;
constexpr uint32_t kEveryWorkspace = UINT32_MAX;
constexpr int kBitsPerValue = 32;

void askWindowManager(Display* display, ::Window subject, const char* request, long value) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = subject;
    event.xclient.message_type = XInternAtom(display, request, False);
    event.xclient.format = kBitsPerValue;
    event.xclient.data.l[0] = value;
    XSendEvent(display, XDefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

/// Nothing for a window that is on all of them, and when the desktop has none.
std::optional<long> findWorkspace(Display* display, ::Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesLeft = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_DESKTOP", False), 0, 1, False,
                       XA_CARDINAL, &type, &format, &count, &bytesLeft, &data);
    const std::unique_ptr<long, decltype(&XFree)> number(reinterpret_cast<long*>(data), XFree);
    if (count != 1 || format != kBitsPerValue || static_cast<uint32_t>(*number) == kEveryWorkspace)
        return std::nullopt;
    return *number;
}

void requestActivation(Display* display, ::Window window) {
    if (const std::optional<long> workspace = findWorkspace(display, window))
        askWindowManager(display, XDefaultRootWindow(display), "_NET_CURRENT_DESKTOP", *workspace);
    askWindowManager(display, window, "_NET_ACTIVE_WINDOW", kAskedForByUser);
}

} // namespace

void bringToForeground(SDL_Window& window) {
    SDL_SysWMinfo native{};
    SDL_VERSION(&native.version);
    // On X11, SDL_RestoreWindow does not return before the window shows, which on another workspace is never.
    if (SDL_GetWindowWMInfo(&window, &native) && native.subsystem == SDL_SYSWM_X11)
        requestActivation(native.info.x11.display, native.info.x11.window);
    else if ((SDL_GetWindowFlags(&window) & SDL_WINDOW_MINIMIZED) != 0)
        SDL_RestoreWindow(&window);
    SDL_RaiseWindow(&window);
}

} // namespace host::sdl
