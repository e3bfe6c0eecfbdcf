/*
 * Samples a counter before its group runs, except when only drawing, and turns it into a rate.
 */
#include "CProfile.h"

#include "CAppExecutor.h"

#include <algorithm>

void CProfile::execute() {
    m_remainingTime = std::max(0, m_remainingTime - getAccumulatedTime());
    if (!getExecutor().isDrawOnly())
        sample();
    runAll();
}

void CProfile::sample() {
    m_rate = computeRate(m_sampleCount, kDefaultPeriod * kOneSecond);
    m_previousSampleCount = m_sampleCount;
    m_sampleCount = 0;
    if (m_previousSampleCount >= m_limits.high)
        m_remainingTime = m_reload;
}

int32_t CProfile::computeRate(int32_t count, int32_t time) {
    // 30 in 512 units gives 61440, which is 60 a second. From a count of 2048 the product needs
    // more than 32 bits. The time must not be 0.
    return static_cast<int32_t>(int64_t{count} * kOneSecond * kOneSecond / time);
}
