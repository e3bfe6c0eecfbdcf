#include "Desktop.h"

#include "HostDebug.h"
#include "X11Errors.h"

namespace host::sdl {
namespace {

std::string getEnvironment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// With no display to be had, SDL falls back on a driver whose windows nobody can see.
bool isUnwantedDriver(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && getEnvironment("SDL_VIDEODRIVER").empty();
}

} // namespace

Desktop& Desktop::get() {
    static Desktop desktop;
    return desktop;
}

bool Desktop::connect(std::string_view programName) {
    const std::string name(programName);
    SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), SDL_FALSE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    tolerateLateWakeUps();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnwantedDriver(SDL_GetCurrentVideoDriver())) {
        writeDebugLine(Severity::Assertion, "There is no display to open a window on.");
        SDL_Quit();
        return false;
    }
    // X11 takes a frame as it is, without a graphics driver being loaded for it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

void Desktop::disconnect() {
    instanceLock.stopListening();
    window.reset();
    speaker.reset();
    vibrator.reset();
    SDL_Quit();
}

std::string Desktop::getDisplayName() {
    const std::string x11 = getEnvironment("DISPLAY");
    if (x11.empty())
        return getEnvironment("WAYLAND_DISPLAY");
    // ":1" and ":1.0" are screens of one display.
    return x11.substr(0, x11.find('.', x11.rfind(':')));
}

} // namespace host::sdl
