#pragma once

#include "CPriorityClass.h"
#include "CSystem.h"

#include <cstdint>
#include <span>

class CEvent;
class CRegistry;

/// Receives the events it has subscribed to. Subscriptions live in an event table: a registry that holds,
/// under each event identifier, the registry of that event's listeners.
class CEventListener : public CPriorityClass {
public:
    static constexpr ClassId kClassId = hashString("CEventListener");
    /// Under this handle the application's event registry holds the event table.
    static constexpr Handle kEventTableHandle = 0xF762DDF9;

    /// The owner and the flag are for the creator's own use.
    explicit CEventListener(CClass* owner = nullptr, bool flag = false)
        : CPriorityClass(kClassId), m_owner(owner), m_flag(flag) {}
    /// The copy has no subscriptions.
    CEventListener(const CEventListener&) = default;
    ~CEventListener() override { unsubscribeAll(); }

    /// The application's event table; null when it has none.
    static CRegistry* findEventTable();
    /// Null when the event has no listener.
    static CRegistry* findListeners(uint32_t eventId, CRegistry& eventTable);

    /// Answers whether it handled the event.
    virtual bool handleEvent(CEvent& /*event*/) { return false; }

    /// What an event names as its target to reach this listener alone.
    Handle getHandle() const { return reinterpret_cast<Handle>(this); }

    /// The identifier must not be 0. False when memory is exhausted.
    bool subscribe(uint32_t eventId, int32_t priority, CRegistry& eventTable);
    /// Subscribes in the application's event table, up to the first identifier 0. False when there is no
    /// such table.
    bool subscribeList(std::span<const uint32_t> eventIds, int32_t priority);

    /// An event that loses its last listener leaves the table.
    void unsubscribe(uint32_t eventId, CRegistry& eventTable) const;
    /// From every event of the application's event table.
    void unsubscribeAll() const;

    CClass* getOwner() const { return m_owner; }
    void setOwner(CClass* owner) { m_owner = owner; }
    bool getFlag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

private:
    CClass* m_owner;
    bool m_flag;
};
