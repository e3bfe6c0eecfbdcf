#include "X11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace host::sdl {

void tolerateLateWakeUps() {
    static const XErrorHandler previous = XSetErrorHandler([](Display* display, XErrorEvent* error) {
        const bool isLate = error->error_code == BadWindow && error->request_code == X_SendEvent;
        return isLate ? 0 : previous(display, error);
    });
}

} // namespace host::sdl
