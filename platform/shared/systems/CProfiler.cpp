/*
 * Manages a tree of profiles and measures a rate of its own. getProfile finds a profile by
 * identifier or has addProfile hang a new one under the current profile; m_profiles indexes them
 * whatever their depth, and cleanUp deletes them through it. On a measured frame execute updates
 * the rate and then runs the profiles; on a draw-only frame it does nothing unless the draw hook
 * is enabled.
 */
#include "CProfiler.h"

#include "CAppExecutor.h"
#include "Memory.h"
#include "PlatformTime.h"

#include <algorithm>

namespace {

CProfile* getProfileOf(const CRegistryElement& element) {
    return static_cast<CProfile*>(element.getObject());
}

} // namespace

bool CProfiler::init(int32_t sizeHint, bool subscribe, std::span<const uint32_t> eventIds, int32_t nodeCount,
                     bool growable, size_t historyLength) {
    debugAssert(subscribe == !eventIds.empty());
    CProfiler::cleanUp();
    if (subscribe)
        m_listener = tryMakeUnique<CEventListener>(this);
    if (m_listener)
        m_listener->subscribeList(eventIds, kDefaultPriority);
    // The two draw flags survive a new init; the other fields go back to their defaults.
    m_state = {.startTick = platformGetTickCount(),
               .callsDrawHook = m_state.callsDrawHook,
               .drawsProfiles = m_state.drawsProfiles};
    m_history.resize(historyLength);
    return m_profiles.init(sizeHint, nodeCount, growable);
}

void CProfiler::cleanUp() {
    m_history.clear();
    m_currentProfile = nullptr;
    CExecutableRegistry::clear();
    m_profiles.forEach([](ProfileId, CRegistryElement* element) {
        delete getProfileOf(*element);
        delete element;
    });
    m_profiles.destroy();
    m_listener.reset();
}

void CProfiler::execute() {
    if (!getExecutor().isDrawOnly()) {
        measure();
        runAll();
    } else if (m_state.callsDrawHook) {
        onDraw(m_state.rate);
        if (m_state.drawsProfiles)
            runAll();
    }
}

CProfile* CProfiler::getProfile(ProfileId id, const ProfileLimits& limits, const ProfileFactory& factory) {
    CRegistryElement** known = m_profiles.find(id);
    // For a known identifier the limits and the factory are ignored.
    CProfile* profile = known ? getProfileOf(**known)
                              : addProfile(id, factory ? factory(limits) : tryMakeUnique<CProfile>(limits));
    if (profile)
        remember({id, profile});
    return profile;
}

CProfile* CProfiler::addProfile(ProfileId id, std::unique_ptr<CProfile> profile) {
    if (!profile)
        return nullptr;
    profile->setProfiler(this);
    profile->setParent(m_currentProfile);
    profile->setDepth(m_currentProfile ? m_currentProfile->getDepth() + 1 : 0);

    CRegistry& parent = m_currentProfile ? static_cast<CRegistry&>(*m_currentProfile) : *this;
    CRegistryElement* element = parent.addObject(id, *profile, profile->getPriority());
    if (!element)
        return nullptr;
    if (!m_profiles.insert(id, element)) {
        // The parent's list must lose the element before the unique_ptr deletes the profile on
        // return.
        parent.deleteElement(*element);
        return nullptr;
    }
    return profile.release();
}

void CProfiler::remember(const HistoryEntry& entry) {
    if (m_history.empty())
        return;
    // The oldest entry falls off: A, B, C becomes D, A, B when D comes in.
    std::shift_right(m_history.begin(), m_history.end(), 1);
    m_history.front() = entry;
}

void CProfiler::measure() {
    m_state.time += getAccumulatedTime();
    // The floor of 1 keeps a time of 0 from reaching the division when the period is 0.
    if (m_state.time < std::max(m_state.period, 1))
        return;
    // Divides by the time that has passed, not by the period: 30 counts in 1056 units give 29789,
    // about 29.1 a second.
    m_state.rate = CProfile::computeRate(m_state.count, m_state.time);
    m_state.count = 0;
    m_state.time = 0;
}
