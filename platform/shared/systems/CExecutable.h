#pragma once

#include "CPriorityClass.h"

#include <cstdint>

class CAppExecutor;

/// Work that is done every so often, a number of times or for ever. Times are fixed-point seconds.
class CExecutable : public CPriorityClass {
public:
    static constexpr ClassId kClassId = hashString("CExecutable");
    static constexpr int32_t kOneSecond = 1024;
    static constexpr int32_t kEndless = -1;

    enum class StepResult { Running = 0, Finished = 1, Deleted = 2 };

    virtual void execute() = 0;

    /// Adds the executor's frame time and executes once the interval is reached, or at once in a frame
    /// that only draws.
    StepResult step();
    /// Takes one off the runs left, unless they are endless or used up.
    void countDown();
    /// Deletes this object, which must be on the heap, when it has no runs left.
    bool deleteIfFinished();

    void setSchedule(int32_t runsLeft, int32_t interval);

    int32_t getRunsLeft() const { return m_runsLeft; }
    void setRunsLeft(int32_t runsLeft) { m_runsLeft = runsLeft; }
    int32_t getInterval() const { return m_interval; }
    void setInterval(int32_t interval) { m_interval = interval; }
    int32_t getAccumulatedTime() const { return m_accumulatedTime; }
    void setAccumulatedTime(int32_t time) { m_accumulatedTime = time; }
    bool isExecuting() const { return m_executing; }
    void setExecuting(bool executing) { m_executing = executing; }
    bool getDeleteWhenFinished() const { return m_deleteWhenFinished; }
    void setDeleteWhenFinished(bool deleteWhenFinished) { m_deleteWhenFinished = deleteWhenFinished; }

protected:
    explicit CExecutable(ClassId classId = kClassId) : CPriorityClass(classId) {}

    /// The application's, which must exist.
    static const CAppExecutor& getExecutor();

private:
    void executeIfDue();

    int32_t m_runsLeft = kEndless;
    int32_t m_interval = 0;
    int32_t m_accumulatedTime = 0;
    bool m_executing = false;
    bool m_deleteWhenFinished = false;
};
