/*
 * Runs the application inside one window. The message loop feeds wndProc, which turns messages
 * into queued events, and each timer message delivers the queue, ticks the application and arms
 * the timer again. m_phase governs all of it: messages count only while it is Running, a quit
 * moves it to QuitQueued, and delivering the queue then moves it to Ended. Teardown follows in
 * finish, whether or not the start succeeded.
 */
#include "CApplet.h"

#include "HostWindow.h"
#include "Memory.h"

#include <utility>

namespace {

using host::MessageType;

constexpr std::pair<host::VirtualKey, KeyCode> kRenamedKeys[] = {
    {host::kKeyReturn, KEY_SELECT},      {host::kKeyEscape, KEY_BACK},
    {host::kKeyLeft, KEY_LEFT},          {host::kKeyUp, KEY_UP},
    {host::kKeyRight, KEY_RIGHT},        {host::kKeyDown, KEY_DOWN},
    {host::kKeySoftLeft, KEY_SOFT_LEFT}, {host::kKeySoftRight, KEY_SOFT_RIGHT},
    {host::kKeyTalk, KEY_TALK},          {host::kKeyHangUp, KEY_END},
    {host::kKeyVolumeUp, KEY_VOLUME_UP}, {host::kKeyVolumeDown, KEY_VOLUME_DOWN},
    {host::kKeyStar, KEY_STAR},          {host::kKeyPound, KEY_POUND},
    {host::kKeyPower, KEY_POWER},
};

// Keys whose host code serves as the KeyCode unchanged. mapKey searches kRenamedKeys first, so a
// key listed there is renamed even if it lies in these ranges.
bool keepsItsCode(host::VirtualKey key) {
    return (key >= host::kKeyBackspace && key <= host::kKeyLineFeed) || key == host::kKeyPause ||
           (key >= host::kKeySpace && key <= host::functionKey(16));
}

} // namespace

std::unique_ptr<CApplet> CApplet::createInstance(AppFactory createApp) {
    return tryMakeUnique<CApplet>(std::move(createApp));
}

CApplet::CApplet(AppFactory createApp)
    : m_platform(*this), m_createApp(std::move(createApp)), m_size(host::getScreenSize()) {}

int CApplet::run() {
    if (start())
        host::runMessageLoop();
    // Also runs after a failed start, which may have left a window, a core or an application
    // behind.
    return finish();
}

bool CApplet::start() {
    if (!host::createWindow(kWindowName, m_size))
        return false;
    m_core = ICCore::createInstance();
    m_app = m_createApp();
    // The chain stops at the first failure, so init runs only when both objects exist, and the
    // display opens only after init has succeeded.
    if (!m_core || !m_app || m_app->init() != RESULT_OK || !host::openDisplay() || !host::openKeys())
        return false;
    m_phase = Phase::Running;
    // Until here the reason is still Failure, its initial value, and that is what finish answers
    // after a failed start.
    m_quitReason = ICCore::QuitReason::Normal;
    postEvent(EVENT_START);
    startTimer();
    return true;
}

int CApplet::finish() {
    // Set before anything is torn down, so that wndProc ignores messages that arrive meanwhile.
    m_phase = Phase::Ended;
    host::closeDisplay();
    host::closeKeys();
    // Null when the start failed early. The application shuts down while the core still exists,
    // but its destructor runs after the core is gone.
    if (m_app)
        m_app->shutdown();
    m_core.reset();
    m_app.reset();
    host::destroyWindow();
    return static_cast<int>(m_quitReason);
}

bool CApplet::wndProc(const host::Message& message) {
    // Also drops messages that arrive during start, before the core and the application are ready.
    if (m_phase != Phase::Running)
        return false;
    switch (message.type) {
    case MessageType::Activated:
        onActivated();
        return false;
    case MessageType::Deactivated:
        onDeactivated();
        return false;
    case MessageType::FocusGained:
        host::resumeDisplayAndKeys();
        return false;
    case MessageType::FocusLost:
        host::suspendDisplayAndKeys();
        return false;
    case MessageType::Paint:
        onPaint();
        return true;
    case MessageType::Close:
        quit();
        return true;
    case MessageType::ScreenReset:
        onScreenReset();
        return false;
    case MessageType::PositionChanged:
        m_size = host::getClientSize();
        // A new size calls for the same repaint as a scroll.
        [[fallthrough]];
    case MessageType::Scroll:
        host::invalidateWindow();
        return true;
    case MessageType::Timer:
        onTimer();
        return true;
    case MessageType::KeyDown:
    case MessageType::KeyUp:
        onKey(message);
        return true;
    case MessageType::StylusMove:
        onStylus(EVENT_POINTER_MOVE, message.heldButtons, message);
        return false;
    case MessageType::StylusDown:
        onStylus(EVENT_POINTER_DOWN, static_cast<int32_t>(message.button), message);
        return false;
    case MessageType::StylusUp:
        onStylus(EVENT_POINTER_UP, static_cast<int32_t>(message.button), message);
        return false;
    case MessageType::StylusDoubleClick:
        onStylus(EVENT_POINTER_DOUBLE_CLICK, static_cast<int32_t>(message.button), message);
        return false;
    }
    return false;
}

KeyCode CApplet::mapKey(host::VirtualKey key) {
    for (const auto& [virtualKey, code] : kRenamedKeys) {
        if (virtualKey == key)
            return code;
    }
    return keepsItsCode(key) ? static_cast<KeyCode>(key) : KEY_NONE;
}

void CApplet::postEvent(EventId id, int32_t p1, intptr_t p2) {
    m_queue.add({id, p1, p2});
}

void CApplet::dispatchEvents() {
    // Tells quit that the loop below will deliver EVENT_QUIT.
    m_dispatching = true;
    // A quit that the tick asks for takes a second round, now that nothing of the application is running.
    do {
        deliverQueuedEvents();
        // The tick also runs in the round that delivered EVENT_QUIT.
        m_app->tick();
    } while (m_phase == Phase::QuitQueued);
    m_dispatching = false;
    // From here the next Paint message may queue an EVENT_PAINT again.
    m_paintQueued = false;
}

void CApplet::quit(ICCore::QuitReason reason) {
    if (m_phase != Phase::Running)
        return;
    // Comes before the dispatch below, so that a second request made by a handler returns at the
    // check above.
    m_phase = Phase::QuitQueued;
    m_quitReason = reason;
    stopTimer();
    postEvent(EVENT_QUIT);
    // With the timer stopped no further frame would come, so outside a dispatch the event is
    // delivered here.
    if (!m_dispatching)
        dispatchEvents();
    host::postQuit();
}

void CApplet::deliverQueuedEvents() {
    // The count is read afresh on each pass, because handlers may post more events. A quit from a
    // handler is thus delivered in this same call.
    for (size_t index = 0; index < m_queue.getCount(); ++index) {
        const CSystemEvent event = m_queue.get(index);
        // Only the low 16 bits of p1 get through: -1 becomes 65535, and 65536 becomes 0.
        m_app->handleEvent(event.id, static_cast<uint16_t>(event.p1), event.p2);
    }
    m_queue.clear();
    // quit queues its event right after setting this phase, so the loop above has delivered it by
    // now.
    if (m_phase == Phase::QuitQueued)
        m_phase = Phase::Ended;
}

void CApplet::startTimer() {
    host::armTimer(kFrameDelayMs);
    m_timerRunning = true;
}

void CApplet::stopTimer() {
    host::killTimer();
    m_timerRunning = false;
}

void CApplet::onActivated() {
    // The applet starts out active, so an activation with no deactivation before it only asks for
    // a repaint.
    if (std::exchange(m_active, true)) {
        postEvent(EVENT_PAINT);
        return;
    }
    postEvent(EVENT_RESUME);
    startTimer();
}

void CApplet::onDeactivated() {
    if (!std::exchange(m_active, false))
        return;
    stopTimer();
    postEvent(EVENT_SUSPEND);
    // The stopped timer would leave EVENT_SUSPEND waiting until the next activation, so a frame
    // runs at once.
    dispatchEvents();
}

void CApplet::onPaint() {
    // However many Paint messages arrive between two frames, they queue one event.
    if (!std::exchange(m_paintQueued, true))
        postEvent(EVENT_PAINT);
    // Windows repeats paint messages while a region is invalid, and the application draws only
    // later, in its frame.
    host::validateWindow();
}

void CApplet::onScreenReset() {
    m_size = host::getScreenSize();
    postEvent(EVENT_SCREEN_ROTATED);
    postEvent(EVENT_SCREEN_RESIZED);
    postEvent(EVENT_PAINT);
}

void CApplet::onTimer() {
    // A timer message that was already under way can arrive after stopTimer.
    if (!m_timerRunning)
        return;
    dispatchEvents();
    // The frame may have quit, and the timer must then stay stopped.
    if (m_phase == Phase::Running)
        startTimer();
}

void CApplet::onKey(const host::Message& message) {
    const KeyCode key = mapKey(static_cast<uint16_t>(message.key));
    if (key == KEY_NONE)
        return;
    // A held key repeats its KeyDown with wasDown set, so one press gives one EVENT_KEY_DOWN and
    // one EVENT_KEY_PRESSED.
    if (message.type == MessageType::KeyDown && !message.wasDown) {
        postEvent(EVENT_KEY_DOWN, key);
        postEvent(EVENT_KEY_PRESSED, key);
    } else if (message.type == MessageType::KeyUp && message.wasDown) {
        postEvent(EVENT_KEY_UP, key);
    }
}

void CApplet::onStylus(EventId id, int32_t p1, const host::Message& message) {
    // Both coordinates travel packed in the single p2.
    postEvent(id, p1, PointerPosition{message.x, message.y}.pack());
}
