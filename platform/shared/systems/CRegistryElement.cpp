/*
 * Narrows system elements to CRegistryElement, and lets an element that has only a handle borrow
 * the object another system keeps under it.
 */
#include "CRegistryElement.h"

#include "Debug.h"

CRegistryElement& CRegistryElement::from(CSystemElement& element) {
    debugAssert(element.getClassId() == kClassId);
    return static_cast<CRegistryElement&>(element);
}

bool CRegistryElement::resolve(CSystem& system) {
    CSystemElement* found = nullptr;
    // An entry without an object counts as a failure and leaves this element unchanged.
    if (!system.find(CSystem::kNoType, m_handle, found) || !from(*found).m_object)
        return false;
    m_object = from(*found).m_object;
    m_resolved = true;
    return true;
}
