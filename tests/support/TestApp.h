#pragma once

#include "CApp.h"
#include "CSystemEventQueue.h"

#include <functional>
#include <vector>

/// The least application that runs: the platform's services and an executor, with hooks in place of a game.
class TestApp : public CApp {
public:
    Result init() override;
    void shutdown() override;
    void tick() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

    using CApp::destroySingleton;

    /// Every event received, in order; the test may clear it.
    std::vector<CSystemEvent> events;

    /// Called for each event, after the application's own handling.
    std::function<void(EventId id, uint16_t p1, intptr_t p2)> onEvent;
    /// Called in each running frame, with its time, except one that only draws.
    std::function<void(int32_t elapsedMs)> onUpdate;
    /// Called in each running frame, before the back buffer is presented.
    std::function<void()> onDraw;

private:
    class Executor;
};
