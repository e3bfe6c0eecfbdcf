#pragma once

#include "CExecutableRegistry.h"

#include <cstdint>

class CProfiler;

/// What a profile is created with.
struct ProfileLimits {
    int32_t low = 0;
    int32_t high = 0; ///< A run with at least this many samples reloads the remaining time.
    int32_t tag = 0;  ///< The creator's own.
};

/// A group of executables with a counter that is sampled each time the group runs.
class CProfile : public CExecutableRegistry {
public:
    static constexpr ClassId kClassId = hashString("CProfile");
    static constexpr int32_t kDefaultPeriod = 100;
    static constexpr int32_t kDefaultReload = 1000;

    explicit CProfile(const ProfileLimits& limits = {}, int32_t reload = kDefaultReload)
        : CExecutableRegistry(kClassId), m_limits(limits), m_reload(reload) {}

    /// Counts the remaining time down, samples unless the frame only draws, and runs the group.
    void execute() override;
    /// Turns the counter into a rate and restarts it.
    virtual void sample();

    /// `count` over `time` (fixed-point seconds), as a fixed-point number a second.
    static int32_t computeRate(int32_t count, int32_t time);

    CProfiler* getProfiler() const { return m_profiler; }
    void setProfiler(CProfiler* profiler) { m_profiler = profiler; }
    CProfile* getParent() const { return m_parent; }
    void setParent(CProfile* parent) { m_parent = parent; }
    int32_t getDepth() const { return m_depth; }
    void setDepth(int32_t depth) { m_depth = depth; }
    const ProfileLimits& getLimits() const { return m_limits; }
    void setLimits(const ProfileLimits& limits) { m_limits = limits; }

    int32_t getSampleCount() const { return m_sampleCount; }
    void setSampleCount(int32_t count) { m_sampleCount = count; }
    int32_t getPreviousSampleCount() const { return m_previousSampleCount; }
    void setPreviousSampleCount(int32_t count) { m_previousSampleCount = count; }
    int32_t getRate() const { return m_rate; }
    void setRate(int32_t rate) { m_rate = rate; }

    int32_t getPeriod() const { return m_period; }
    void setPeriod(int32_t period) { m_period = period; }
    int32_t getReload() const { return m_reload; }
    void setReload(int32_t reload) { m_reload = reload; }
    int32_t getRemainingTime() const { return m_remainingTime; }
    void setRemainingTime(int32_t time) { m_remainingTime = time; }

private:
    CProfiler* m_profiler = nullptr;
    CProfile* m_parent = nullptr;
    int32_t m_depth = 0;
    ProfileLimits m_limits;
    int32_t m_sampleCount = 0;
    int32_t m_previousSampleCount = 0;
    int32_t m_rate = 0;
    int32_t m_period = kDefaultPeriod;
    int32_t m_reload;
    int32_t m_remainingTime = 0;
};
