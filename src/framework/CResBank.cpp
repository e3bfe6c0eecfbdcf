/*
 * Loads the members of a keyset through the resource manager, as many per call as fit in a time
 * slice. `begin` takes hold of the keyset and resets the counters, repeated calls of `step`
 * advance them, and `step` drops the keyset once loading has ended. Releasing and unloading fetch
 * the keyset anew and do not depend on the loading state.
 */
#include "CResBank.h"

#include "CResMgr.h"
#include "PlatformTime.h"

namespace {

constexpr int kComplete = 100;

template <typename Action>
bool forEachMember(CResMgr& resources, ResourceId keysetId, Action action) {
    const auto keyset = resources.getKeyset(keysetId);
    if (!keyset)
        return false;
    for (const ResourceId member : keyset->getKeys()) {
        // A keyset that lists itself must not be freed while it is being read.
        if (member != keysetId)
            action(member);
    }
    return true;
}

} // namespace

void CResBank::begin(ResourceId keysetId) {
    if (m_state == State::Loading || keysetId == kNoResource)
        return;

    m_keyset = m_resources.getKeyset(keysetId);
    m_loaded = 0;
    m_total = m_keyset ? m_keyset->getCount() : 0;
    if (!m_keyset)
        m_state = State::Failed;
    else
        m_state = m_total == 0 ? State::Done : State::Loading;
}

void CResBank::step() {
    const uint32_t start = platformGetTickCount();
    while (m_state == State::Loading) {
        loadNextMember();
        // The time is checked after a member, so each call makes progress however slow the load
        // is. The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10
        // is 32.
        if (platformGetTickCount() - start >= kSliceMs)
            break;
    }
    if (m_state != State::Loading)
        m_keyset.reset();
}

int CResBank::getPercent() const {
    // `begin` enters Loading only with a total above 0, so this never divides by zero. With 3 of 8
    // members loaded it gives 37.
    return m_state == State::Loading ? m_loaded * kComplete / m_total : kComplete;
}

bool CResBank::releaseMembers(ResourceId keysetId) {
    return forEachMember(m_resources, keysetId, [this](ResourceId member) { m_resources.release(member); });
}

bool CResBank::unloadMembers(ResourceId keysetId) {
    return forEachMember(m_resources, keysetId, [this](ResourceId member) { m_resources.unload(member); });
}

void CResBank::loadNextMember() {
    // The reference that `get` counts is left standing on purpose, as it keeps the member cached.
    if (!m_resources.get(m_keyset->getKey(m_loaded++)))
        m_state = State::Failed;
    else if (m_loaded == m_total)
        m_state = State::Done;
}
