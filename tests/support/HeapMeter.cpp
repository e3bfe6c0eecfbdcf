/*
 * Reads the thread's running heap totals against a base taken at construction.
 */
#include "HeapMeter.h"

#include "HeapUse.h"

HeapMeter::HeapMeter() : m_baseBytes(HeapUse::get().bytes) {
    HeapUse::get().peakBytes = m_baseBytes;
}

int64_t HeapMeter::getBytes() const {
    return HeapUse::get().bytes - m_baseBytes;
}

int64_t HeapMeter::getPeakBytes() const {
    return HeapUse::get().peakBytes - m_baseBytes;
}

void HeapMeter::leaveOut(const std::function<void()>& work) {
    HeapUse& use = HeapUse::get();
    const HeapUse before = use;
    work();
    // If the work keeps 40 bytes, base and earlier peak both rise by 40, so neither reading
    // changes.
    const int64_t kept = use.bytes - before.bytes;
    m_baseBytes += kept;
    use.peakBytes = before.peakBytes + kept;
}
