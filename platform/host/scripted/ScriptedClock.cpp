/*
 * Keeps a tick count and a Unix time that advanceClock moves together, while each can also be set
 * without touching the other.
 */
#include "ScriptedClock.h"

#include "HostClock.h"

namespace host {
namespace {

constexpr int64_t kMsPerSecond = 1000;

uint32_t tickCount = 0;
int64_t unixTimeMs = 0;
uint32_t timePerReading = 0;

} // namespace

uint32_t getTickCount() {
    // The step comes before the answer: at a count of 100 with 5 ms per reading, the first reading
    // gives 105.
    scripted::advanceClock(timePerReading);
    return tickCount;
}

int64_t getUnixTime() {
    return unixTimeMs / kMsPerSecond;
}

void scripted::setTickCount(uint32_t milliseconds) {
    tickCount = milliseconds;
}

void scripted::setUnixTime(int64_t seconds) {
    unixTimeMs = seconds * kMsPerSecond;
}

void scripted::advanceClock(uint32_t milliseconds) {
    tickCount += milliseconds;
    unixTimeMs += milliseconds;
}

void scripted::setTimePerReading(uint32_t milliseconds) {
    timePerReading = milliseconds;
}

} // namespace host
