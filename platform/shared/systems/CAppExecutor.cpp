/*
 * Measures frames and runs the frame body. start, stop, pause and resume run a frame at once
 * through tickAs; after it start and resume switch to running, while the other two keep their
 * state. A null registry marks shutdown as done, so a second call does nothing.
 */
#include "CAppExecutor.h"

#include "CExecutableRegistry.h"
#include "Memory.h"
#include "PlatformTime.h"

#include <algorithm>

namespace {

constexpr int32_t kMsPerSecond = 1000;

} // namespace

CAppExecutor::CAppExecutor() : CPriorityClass(kClassId) {}

// A subclass is gone by now, so the exit hook that shutdown() calls from here is this class's own.
CAppExecutor::~CAppExecutor() {
    shutdown();
}

bool CAppExecutor::init() {
    m_registry = tryMakeUnique<CExecutableRegistry>();
    return m_registry && onInit() == RESULT_OK;
}

void CAppExecutor::shutdown() {
    if (!m_registry)
        return;
    onExit();
    m_registry.reset();
}

void CAppExecutor::tick() {
    if (m_drawOnly) {
        runFrame();
        return;
    }
    const uint32_t now = platformGetTickCount();
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFFB to 5 gives 10 ms.
    m_frameTimeMs = static_cast<int32_t>(std::min<uint32_t>(now - m_lastTick, kMaxFrameTimeMs));
    runFrame();
    m_lastTick = now;
}

void CAppExecutor::start() {
    m_lastTick = platformGetTickCount();
    tickAs(EXECUTOR_STARTING, false);
    m_state = EXECUTOR_RUNNING;
}

void CAppExecutor::stop() {
    tickAs(EXECUTOR_STOPPED, false);
}

void CAppExecutor::pause() {
    tickAs(EXECUTOR_PAUSED, false);
}

void CAppExecutor::resume() {
    // Drops the time spent paused; the draw-only tick below leaves m_lastTick alone.
    m_lastTick = platformGetTickCount();
    tickAs(EXECUTOR_RESUMING, true);
    m_state = EXECUTOR_RUNNING;
}

int32_t CAppExecutor::getFrameTimeSeconds() const {
    // 500 ms gives 512; the cap of 1000 ms keeps the product within 32 bits.
    return m_frameTimeMs * CExecutable::kOneSecond / kMsPerSecond;
}

void CAppExecutor::tickAs(ExecutorState state, bool drawOnly) {
    m_drawOnly = drawOnly;
    m_state = state;
    tick();
}
