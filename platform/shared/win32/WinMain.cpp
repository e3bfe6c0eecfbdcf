/*
 * Takes the program from its arguments to its exit code. Each early step may end it before the
 * applet is created.
 */
#include "WinMain.h"

#include "HostDebug.h"
#include "HostWindow.h"

#include <cstdlib>

namespace {

int runApplet(AppFactory createApp) {
    // The applet is destroyed when this function returns, before WinMain unregisters the window
    // class.
    const std::unique_ptr<CApplet> applet = CApplet::createInstance(std::move(createApp));
    return applet ? applet->run() : EXIT_FAILURE;
}

} // namespace

int WinMain(host::Arguments arguments, AppFactory createApp) {
    if (const std::optional<int> exitCode = host::setUpHandset(arguments))
        return *exitCode;
    // Checked before registering, so a second start leaves without creating anything.
    if (host::raiseRunningInstance(CWinBase::kWindowName))
        return EXIT_SUCCESS;
    if (!host::registerWindowClass(CWinBase::kWindowName, windowProc)) {
        host::showError("Error Registering wndClass");
        return EXIT_FAILURE;
    }
    const int exitCode = runApplet(std::move(createApp));
    host::unregisterWindowClass();
    return exitCode;
}
