#pragma once

#include "Events.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct CSystemEvent {
    EventId id = EVENT_NONE;
    int32_t p1 = 0; ///< Handlers see only the low 16 bits.
    intptr_t p2 = 0;

    bool operator==(const CSystemEvent&) const = default;
};

/// The events that wait for the next frame, oldest first.
class CSystemEventQueue {
public:
    static constexpr size_t kCapacity = 24;

    CSystemEventQueue();

    /// A full queue reports and drops the event, unless the program cannot do without it: quit, suspend,
    /// resume and a new screen size always get in.
    void add(const CSystemEvent& event);

    /// An all-zero event when the index is not below the count.
    CSystemEvent get(size_t index) const;

    size_t getCount() const { return m_events.size(); }
    void clear() { m_events.clear(); }

private:
    std::vector<CSystemEvent> m_events;
};
