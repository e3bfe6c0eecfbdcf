/*
 * Starts an Xvfb server as a child process and opens an Xlib connection to it, over which the
 * methods look at windows and act as a window manager would. They use that connection without a
 * check, so a test has to ask isOpen() first. Xlib's default error handler would end the program;
 * it is replaced for the whole process, and failures show in what the calls return.
 */
#include "VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <iterator>
#include <sstream>

// Made only from a Display that did open, and closes it on destruction.
struct VirtualDisplay::Connection {
    explicit Connection(Display* opened) : display(opened) {}
    ~Connection() { XCloseDisplay(display); }

    Display* display;
};

namespace {

std::vector<std::string> getServerCommand(host::Size size) {
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    // The server picks a free display and writes its number once it is ready.
    return {"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
}

std::string getTitle(Display* display, Window window) {
    XTextProperty name{};
    // An untitled window, or one that has gone meanwhile, counts as having an empty title.
    if (XGetWMName(display, window, &name) == 0 || !name.value)
        return {};
    std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return title;
}

} // namespace

VirtualDisplay::VirtualDisplay(host::Size size) : m_server(getServerCommand(size)) {
    // The newline shows that the number is complete; a server that has exited ends the wait too.
    waitUntil([this] { return m_server.getOutput().ends_with('\n') || !m_server.isRunning(); });
    const std::string number = m_server.getOutput();
    // The output "7" and a newline gives the name ":7".
    m_name = ":" + number.substr(0, number.find('\n'));
    // Windows come and go while they are being looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (Display* display = XOpenDisplay(m_name.c_str()))
        m_connection = std::make_unique<Connection>(display);
}

// Defined here, where Connection is complete, as unique_ptr needs. Members go in reverse order, so
// the connection closes before the server is stopped.
VirtualDisplay::~VirtualDisplay() = default;

Process::Environment VirtualDisplay::getEnvironment() const {
    return {{"DISPLAY", m_name},          {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"}, {"XDG_CURRENT_DESKTOP", ""},
            {"XMODIFIERS", ""},           {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
}

std::vector<VirtualDisplay::WindowId> VirtualDisplay::findWindows(const std::string& title) const {
    std::vector<WindowId> windows = getVisibleWindows();
    std::erase_if(windows, [&](WindowId window) { return getTitle(m_connection->display, window) != title; });
    return windows;
}

VirtualDisplay::WindowId VirtualDisplay::waitForWindow(const std::string& title) const {
    std::vector<WindowId> windows;
    // The condition fills the list as it polls, so the window returned comes from the last look.
    return waitUntil([&] { return !(windows = findWindows(title)).empty(); }) ? windows.front() : 0;
}

bool VirtualDisplay::xdotool(const std::string& words) const {
    // Splits at white space, so one word cannot contain a blank.
    std::istringstream line("xdotool " + words);
    return Process({std::istream_iterator<std::string>(line), {}}, getEnvironment()).waitForExit() == 0;
}

VirtualDisplay::Picture VirtualDisplay::capture(WindowId window) const {
    XWindowAttributes shape{};
    XGetWindowAttributes(m_connection->display, window, &shape);
    XImage* image =
        XGetImage(m_connection->display, window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap);
    // XGetImage gives null when, for instance, part of the window lies off the screen; the picture
    // is then empty.
    if (!image)
        return {};
    Picture picture{{shape.width, shape.height}, {}};
    for (int y = 0; y < shape.height; ++y) {
        // Keeps the 24 colour bits. Rows follow one another, as Picture::at() expects: in a
        // picture 4 wide, (1, 2) is element 9.
        for (int x = 0; x < shape.width; ++x)
            picture.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDisplay::close(WindowId window) const {
    Display* display = m_connection->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This protocol asks the program to close the window itself; nothing is destroyed here.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void VirtualDisplay::focus(WindowId window) const {
    XSetInputFocus(m_connection->display, window, RevertToNone, CurrentTime);
    XSync(m_connection->display, False);
}

void VirtualDisplay::moveToOtherWorkspace(WindowId window) const {
    Display* display = m_connection->display;
    // From here the server passes other clients' map requests on the root to this connection as
    // events instead of carrying them out. That is also how their activation messages get here, so
    // takeActivationRequest() depends on this call.
    XSelectInput(display, XDefaultRootWindow(display), SubstructureRedirectMask);
    XUnmapWindow(display, window);
    XSync(display, False);
}

bool VirtualDisplay::takeActivationRequest() const {
    Display* display = m_connection->display;
    XEvent event{};
    // Does not wait, and takes one client message off the queue; one of another type is used up
    // and answers false.
    return XCheckTypedEvent(display, ClientMessage, &event) != 0 &&
           event.xclient.message_type == XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
}

VirtualDisplay::WindowId VirtualDisplay::openOtherWindow() const {
    Display* display = m_connection->display;
    const Window window = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XMapRaised(display, window);
    focus(window);
    return window;
}

bool VirtualDisplay::isTopmost(WindowId window) const {
    const std::vector<WindowId> windows = getVisibleWindows();
    return !windows.empty() && windows.back() == window;
}

std::vector<VirtualDisplay::WindowId> VirtualDisplay::getVisibleWindows() const {
    Display* display = m_connection->display;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // The server lists children from the bottom of the stack to the top, an order that
    // findWindows() and isTopmost() rely on.
    XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count);
    std::vector<WindowId> windows(children, children + count);
    XFree(children);
    std::erase_if(windows, [display](WindowId window) {
        XWindowAttributes attributes{};
        // A window destroyed since the query fails here and is dropped.
        return XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable;
    });
    return windows;
}
