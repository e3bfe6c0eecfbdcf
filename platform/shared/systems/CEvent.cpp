/*
 * Delivers an event to one target or to all listeners of its identifier. For the latter, send
 * first lists the handles, and offerTo then finds the registry and the element again for each, so
 * no pointer to them is kept from one handler to the next. Without an event table nothing is
 * delivered.
 */
#include "CEvent.h"

#include "CEventListener.h"
#include "CRegistry.h"

CEvent::CEvent(ClassId classId, CClass* sender, uint32_t eventId, Handle target, int32_t interval,
               int32_t runsLeft)
    : CExecutable(classId), m_eventId(eventId), m_sender(sender), m_target(target) {
    setSchedule(runsLeft, interval);
    // A finished event deletes itself when stepped, so it must then be on the heap; send alone
    // leaves the schedule untouched.
    setDeleteWhenFinished(true);
}

void CEvent::send() {
    m_handled = false;
    if (m_target != kEveryListener) {
        offerTo(m_target);
        return;
    }
    const CRegistry* listeners = findListeners();
    if (!listeners)
        return;

    // A handler may change the list, or empty and so delete it: each listener is looked up afresh.
    std::vector<Handle> handles;
    for (const CRegistryElement* element = listeners->getFirst(); !element->isSentinel();
         element = element->getNext())
        handles.push_back(element->getHandle());
    // A listener removed meanwhile is skipped; one added meanwhile has to wait for the next send.
    for (const Handle handle : handles)
        offerTo(handle);
}

CRegistry* CEvent::findListeners() const {
    CRegistry* eventTable = CEventListener::findEventTable();
    return eventTable ? CEventListener::findListeners(m_eventId, *eventTable) : nullptr;
}

void CEvent::offerTo(Handle listener) {
    CRegistry* listeners = findListeners();
    const CRegistryElement* element = listeners ? listeners->getElement(listener) : nullptr;
    if (element && static_cast<CEventListener*>(element->getObject())->handleEvent(*this))
        m_handled = m_handledOnce = true;
}
