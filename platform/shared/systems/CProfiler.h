#pragma once

#include "CEventListener.h"
#include "CHash.h"
#include "CProfile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

/// Owns a tree of profiles, runs them, and once a second turns a counter of its own into a rate.
class CProfiler : public CExecutableRegistry {
public:
    using ProfileId = uint32_t;
    using ProfileFactory = std::function<std::unique_ptr<CProfile>(const ProfileLimits&)>;

    struct HistoryEntry {
        ProfileId id = 0;
        CProfile* profile = nullptr;

        bool operator==(const HistoryEntry&) const = default;
    };

    /// What the profiler measures and how it behaves in a frame that only draws.
    struct State {
        uint32_t startTick = 0;
        int32_t count = 0; ///< The user's to raise; restarts with each period.
        int32_t time = 0;  ///< Fixed-point seconds of the present period.
        int32_t rate = 0;  ///< The count of the last period, as a fixed-point number a second.
        int32_t period = kOneSecond;
        bool callsDrawHook = false;
        bool drawsProfiles = false; ///< Only together with callsDrawHook.
    };

    CProfiler() = default;
    /// The copy has the same state and sees the same profiles, but owns none and needs its own init.
    CProfiler(const CProfiler& other) : CExecutableRegistry(other), m_state(other.m_state) {}
    ~CProfiler() override { CProfiler::cleanUp(); }

    /// `sizeHint`, `nodeCount` and `growable` shape the table of profiles; false when it cannot be made.
    /// `eventIds` is given exactly when `subscribe` is set.
    virtual bool init(int32_t sizeHint, bool subscribe, std::span<const uint32_t> eventIds, int32_t nodeCount,
                      bool growable, size_t historyLength);
    /// Deletes the profiles, the history and the listener.
    virtual void cleanUp();
    /// A subclass shows its figures here; it is given the rate.
    virtual int32_t onDraw(int32_t rate) { return rate; }

    void execute() override;

    /// The profile of this identifier, which is first made under the current profile if there is none.
    /// Null when it cannot be made.
    CProfile* getProfile(ProfileId id, const ProfileLimits& limits, const ProfileFactory& factory = {});

    /// Null puts new profiles directly under the profiler.
    CProfile* getCurrentProfile() const { return m_currentProfile; }
    void setCurrentProfile(CProfile* profile) { m_currentProfile = profile; }

    /// The profiles last asked for, the latest first.
    std::span<const HistoryEntry> getHistory() const { return m_history; }
    CEventListener* getListener() const { return m_listener.get(); }
    const State& getState() const { return m_state; }
    void setState(const State& state) { m_state = state; }

private:
    CProfile* addProfile(ProfileId id, std::unique_ptr<CProfile> profile);
    void remember(const HistoryEntry& entry);
    void measure();

    CHash<CRegistryElement*> m_profiles;
    std::unique_ptr<CEventListener> m_listener;
    CProfile* m_currentProfile = nullptr;
    std::vector<HistoryEntry> m_history;
    State m_state;
};
