#pragma once

#include "CApp.h"
#include "CPlatform_Win32.h"
#include "CSystemEventQueue.h"
#include "CWinBase.h"
#include "HostScreen.h"
#include "ICCore.h"

#include <functional>
#include <memory>

/// Makes the application; null when memory is exhausted.
using AppFactory = std::function<std::unique_ptr<CApp>()>;

/// The one window and its frame loop. It turns the window's messages into events, and on each timer message
/// hands them to the application and lets that run a frame.
class CApplet : public CWinBase {
public:
    /// From the end of one frame to the start of the next.
    static constexpr uint32_t kFrameDelayMs = 30;

    /// Null when memory is exhausted.
    static std::unique_ptr<CApplet> createInstance(AppFactory createApp);

    explicit CApplet(AppFactory createApp);

    /// start, the message loop if that succeeded, and finish.
    int run() override;
    /// Creates the window, the core and the application, queues EVENT_START and arms the timer.
    bool start();
    /// Takes down whatever start created, and answers the exit code.
    int finish();

    bool wndProc(const host::Message& message) override;
    bool dlgProc(const host::Message& /*message*/) override { return false; }

    /// KEY_NONE for a key that is ignored.
    static KeyCode mapKey(host::VirtualKey key);

    void postEvent(EventId id, int32_t p1 = 0, intptr_t p2 = 0);

    /// One frame: the queued events, with those that their handlers queue, then the application's tick.
    void dispatchEvents();

    /// Stops the timer, delivers EVENT_QUIT and ends the message loop. Inside a dispatch it leaves the
    /// delivery to that dispatch. Only the first request counts.
    void quit(ICCore::QuitReason reason = ICCore::QuitReason::Normal);

    host::Size getSize() const { return m_size; }

private:
    enum class Phase { NotStarted, Running, QuitQueued, Ended };

    void deliverQueuedEvents();
    void startTimer();
    void stopTimer();

    void onActivated();
    void onDeactivated();
    void onPaint();
    void onScreenReset();
    void onTimer();
    void onKey(const host::Message& message);
    void onStylus(EventId id, int32_t p1, const host::Message& message);

    CPlatform_Win32 m_platform;
    AppFactory m_createApp;
    std::unique_ptr<ICCore> m_core;
    std::unique_ptr<CApp> m_app;

    host::Size m_size;
    Phase m_phase = Phase::NotStarted;
    ICCore::QuitReason m_quitReason = ICCore::QuitReason::Failure;
    bool m_active = true;
    bool m_timerRunning = false;
    bool m_paintQueued = false;
    bool m_dispatching = false;
    CSystemEventQueue m_queue;
};
