/*
 * Runs scheduled work. step executes it when due, counts the run and may then delete the object,
 * so after StepResult::Deleted the caller must not touch it.
 */
#include "CExecutable.h"

#include "CApp.h"
#include "CAppExecutor.h"

CExecutable::StepResult CExecutable::step() {
    if (m_runsLeft != 0) {
        m_executing = true;
        executeIfDue();
        m_executing = false;
    }
    if (m_deleteWhenFinished && deleteIfFinished())
        return StepResult::Deleted;
    return m_runsLeft == 0 ? StepResult::Finished : StepResult::Running;
}

void CExecutable::countDown() {
    if (m_runsLeft != 0 && m_runsLeft != kEndless)
        --m_runsLeft;
}

bool CExecutable::deleteIfFinished() {
    if (m_runsLeft != 0)
        return false;
    delete this;
    return true;
}

void CExecutable::setSchedule(int32_t runsLeft, int32_t interval) {
    m_runsLeft = runsLeft;
    m_interval = interval;
}

const CAppExecutor& CExecutable::getExecutor() {
    const CApp* app = CApp::getInstance();
    debugAssert(app && app->getExecutor());
    return *app->getExecutor();
}

void CExecutable::executeIfDue() {
    const CAppExecutor& executor = getExecutor();
    if (executor.isDrawOnly()) {
        // The accumulated time stays as it is, yet the run counts.
        execute();
        countDown();
        return;
    }
    m_accumulatedTime += executor.getFrameTimeSeconds();
    // At an interval of 1024 and 33 units a frame, 31 frames give 1023, so the 32nd executes.
    if (m_accumulatedTime < m_interval)
        return;
    execute();
    // Reset only after execute, because CProfile and CProfiler read the accumulated time there.
    // The excess over the interval is dropped.
    m_accumulatedTime = 0;
    countDown();
}
