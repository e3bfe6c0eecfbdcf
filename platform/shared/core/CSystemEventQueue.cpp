/*
 * Keeps pending events in arrival order under a soft limit: add() still accepts the ids named by
 * mustArrive() when the queue is full, so the count can exceed kCapacity.
 */
#include "CSystemEventQueue.h"

#include "Debug.h"

namespace {

bool mustArrive(EventId id) {
    return id == EVENT_QUIT || id == EVENT_SUSPEND || id == EVENT_RESUME || id == EVENT_SCREEN_RESIZED;
}

} // namespace

CSystemEventQueue::CSystemEventQueue() {
    m_events.reserve(kCapacity);
}

void CSystemEventQueue::add(const CSystemEvent& event) {
    if (m_events.size() < kCapacity || mustArrive(event.id))
        m_events.push_back(event);
    else
        debugReportFailure();
}

CSystemEvent CSystemEventQueue::get(size_t index) const {
    return index < m_events.size() ? m_events[index] : CSystemEvent{};
}
