#pragma once

#include "CPriorityClass.h"
#include "Result.h"

#include <cstdint>
#include <memory>

class CExecutableRegistry;

enum ExecutorState {
    EXECUTOR_RUNNING = 0, ///< The only state in which a frame body should do anything.
    EXECUTOR_STARTING = 1,
    EXECUTOR_STOPPED = 2,
    EXECUTOR_PAUSED = 3,
    EXECUTOR_RESUMING = 4,
};

/// The application's clock: it measures each frame and calls the frame body, which a subclass supplies.
class CAppExecutor : public CPriorityClass {
public:
    static constexpr ClassId kClassId = hashString("CAppExecutor");
    /// A longer frame counts as this long, so that a stall does not become a leap.
    static constexpr int32_t kMaxFrameTimeMs = 1000;

    /// Shuts down, unless that has been done.
    ~CAppExecutor() override;

    /// Creates the registry of executables and calls onInit.
    bool init();
    /// Calls onExit and deletes the registry, if there is one.
    void shutdown();

    /// Measures the frame, unless it only draws, and calls the frame body whatever the state.
    void tick();

    void start();
    void stop();
    void pause();
    /// The next frame only draws; the one after it is measured from now.
    void resume();

    ExecutorState getState() const { return m_state; }
    void setState(ExecutorState state) { m_state = state; }

    /// The frame body clears this once it has drawn.
    bool isDrawOnly() const { return m_drawOnly; }
    void setDrawOnly(bool drawOnly) { m_drawOnly = drawOnly; }

    /// Of the last measured frame, in milliseconds.
    int32_t getFrameTime() const { return m_frameTimeMs; }
    /// The same in fixed-point seconds.
    int32_t getFrameTimeSeconds() const;

    /// The executor only keeps it; running it is up to the frame body.
    CExecutableRegistry* getRegistry() const { return m_registry.get(); }

protected:
    CAppExecutor();

    virtual void runFrame() = 0;
    virtual Result onInit() { return RESULT_OK; }
    virtual void onExit() {}

private:
    void tickAs(ExecutorState state, bool drawOnly);

    bool m_drawOnly = false;
    ExecutorState m_state = EXECUTOR_STARTING;
    std::unique_ptr<CExecutableRegistry> m_registry;
    int32_t m_frameTimeMs = 0;
    uint32_t m_lastTick = 0;
};
