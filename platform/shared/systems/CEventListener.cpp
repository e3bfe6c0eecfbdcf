/*
 * Keeps the two-level table that leads from an event identifier to its listeners. subscribe
 * creates an event's registry when the first listener arrives, and unsubscribe deletes it when the
 * last one leaves. A listener's handle is its own address. The destructor clears only the
 * application's table, so subscriptions in another table need their own unsubscribe calls first.
 */
#include "CEventListener.h"

#include "CApp.h"
#include "CRegistry.h"
#include "CRegistryAccelerateHandleQuery.h"
#include "Memory.h"

namespace {

constexpr int32_t kListenerHashHint = 150;
constexpr int32_t kListenerHashNodes = 50;

CRegistry* findRegistry(CRegistry& parent, Handle handle) {
    const CRegistryElement* element = parent.getElement(handle);
    return element ? dynamic_cast<CRegistry*>(element->getObject()) : nullptr;
}

/// The new registry belongs to the table until its last listener leaves.
CRegistry* createListeners(uint32_t eventId, CRegistry& eventTable) {
    auto listeners = tryMakeUnique<CRegistry>();
    // If the table cannot take the new registry, the unique_ptr deletes it; after the release
    // below, unsubscribe has to.
    if (!listeners || !eventTable.addObject(eventId, *listeners))
        return nullptr;
    listeners->setAccelerator(
        tryMakeUnique<CRegistryAccelerateHandleQuery>(kListenerHashHint, kListenerHashNodes, true));
    return listeners.release();
}

} // namespace

CRegistry* CEventListener::findEventTable() {
    const CApp* app = CApp::getInstance();
    CRegistry* eventRegistry = app ? app->getEventRegistry() : nullptr;
    return eventRegistry ? findRegistry(*eventRegistry, kEventTableHandle) : nullptr;
}

CRegistry* CEventListener::findListeners(uint32_t eventId, CRegistry& eventTable) {
    return findRegistry(eventTable, eventId);
}

bool CEventListener::subscribe(uint32_t eventId, int32_t priority, CRegistry& eventTable) {
    debugAssert(eventId != 0);
    CRegistry* listeners = findListeners(eventId, eventTable);
    if (!listeners)
        listeners = createListeners(eventId, eventTable);
    return listeners && listeners->addObject(getHandle(), *this, priority);
}

bool CEventListener::subscribeList(std::span<const uint32_t> eventIds, int32_t priority) {
    debugAssert(!eventIds.empty());
    CRegistry* eventTable = findEventTable();
    if (!eventTable)
        return false;
    for (const uint32_t eventId : eventIds) {
        // With 7, 9, 0, 4 the loop subscribes to 7 and 9, and the answer is true.
        if (eventId == 0)
            break;
        // A failure leaves the earlier identifiers of the list subscribed.
        if (!subscribe(eventId, priority, *eventTable))
            return false;
    }
    return true;
}

void CEventListener::unsubscribe(uint32_t eventId, CRegistry& eventTable) const {
    CRegistry* listeners = findListeners(eventId, eventTable);
    if (!listeners)
        return;
    // Repeats until no element under this handle is left, in case there is more than one.
    while (CRegistryElement* subscription = listeners->getElement(getHandle()))
        listeners->deleteElement(*subscription);
    if (listeners->isEmpty()) {
        // The element goes before the registry it points to. It must exist, since findListeners
        // has just found the registry through it.
        eventTable.deleteElement(*eventTable.getElement(eventId));
        delete listeners;
    }
}

void CEventListener::unsubscribeAll() const {
    CRegistry* eventTable = findEventTable();
    if (!eventTable)
        return;
    const CRegistryElement* event = eventTable->getFirst();
    while (!event->isSentinel()) {
        // Read before unsubscribe, which may delete this event's element.
        const CRegistryElement* next = event->getNext();
        unsubscribe(static_cast<uint32_t>(event->getHandle()), *eventTable);
        event = next;
    }
}
