/*
 * Turns a test's calls into window messages for the applet. Keys, stylus and screen changes are
 * sent to the handset's window, and runFrame passes the time before it pumps, so that a frame sees
 * both. The constructor registers the window class and close releases it after the applet has
 * finished.
 */
#include "AppDriver.h"

#include "Debug.h"

namespace {

using host::MessageType;

// Searches downward from kKeyPower, so the highest of several matching keys is taken. A key that
// the handset lacks ends in debugFail.
host::VirtualKey findVirtualKey(KeyCode key) {
    for (host::VirtualKey candidate = host::kKeyPower; candidate != host::kKeyNone; --candidate) {
        if (CApplet::mapKey(candidate) == key)
            return candidate;
    }
    debugFail();
}

} // namespace

AppDriver::AppDriver(host::scripted::Handset& handset, AppFactory createApp)
    : m_handset(handset), m_applet(std::move(createApp)) {
    // The applet is not started if the window class cannot be registered.
    m_started = host::registerWindowClass(CWinBase::kWindowName, windowProc) && m_applet.start();
}

void AppDriver::runFrame(uint32_t elapsedMs) {
    m_handset.passTime(elapsedMs);
    m_handset.window.pump();
    if (m_listener)
        m_listener(elapsedMs);
}

void AppDriver::runFor(uint32_t durationMs, uint32_t frameMs) {
    // Rounds up to whole frames: 50 in frames of 20 runs three, or 60. A frame must be longer than
    // 0 for the loop to end.
    for (uint32_t passedMs = 0; passedMs < durationMs; passedMs += frameMs)
        runFrame(frameMs);
}

void AppDriver::keyDown(KeyCode key) {
    m_handset.window.send({.type = MessageType::KeyDown, .key = findVirtualKey(key)});
}

void AppDriver::keyUp(KeyCode key) {
    m_handset.window.send({.type = MessageType::KeyUp, .key = findVirtualKey(key), .wasDown = true});
}

void AppDriver::pressKey(KeyCode key) {
    keyDown(key);
    runFrame();
    keyUp(key);
    runFrame();
}

void AppDriver::stylusDown(int x, int y) {
    sendStylus(MessageType::StylusDown, x, y);
}

void AppDriver::stylusMove(int x, int y) {
    sendStylus(MessageType::StylusMove, x, y);
}

void AppDriver::stylusUp(int x, int y) {
    sendStylus(MessageType::StylusUp, x, y);
}

void AppDriver::tap(int x, int y) {
    stylusDown(x, y);
    runFrame();
    stylusUp(x, y);
    runFrame();
}

void AppDriver::turn() {
    const host::Size size = m_handset.display.mode.size;
    resizeScreen({size.height, size.width});
}

void AppDriver::resizeScreen(host::Size size) {
    // The size is set before the message goes out, so its receiver finds the new one.
    m_handset.display.mode.size = size;
    m_handset.window.send({MessageType::ScreenReset});
}

void AppDriver::deactivate() {
    m_handset.window.send({MessageType::Deactivated});
    m_handset.window.send({MessageType::FocusLost});
}

void AppDriver::activate() {
    m_handset.window.send({MessageType::Activated});
    m_handset.window.send({MessageType::FocusGained});
}

int AppDriver::close() {
    // The stored code makes a second call harmless, such as the destructor's after a test has
    // closed the driver itself.
    if (!m_exitCode) {
        m_handset.window.send({MessageType::Close});
        m_exitCode = m_applet.finish();
        host::unregisterWindowClass();
    }
    return *m_exitCode;
}

void AppDriver::sendStylus(MessageType type, int x, int y) {
    m_handset.window.send({.type = type,
                           .heldButtons = host::buttonBit(host::Button::Left),
                           .x = static_cast<int16_t>(x),
                           .y = static_cast<int16_t>(y)});
}
