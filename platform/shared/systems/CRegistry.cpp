/*
 * Keeps elements in a circular doubly linked list closed by one sentinel, so insertion and removal
 * need no special case at either end. Adding walks back from the end to the place that the
 * priority asks for; the searches walk forward from the front. While an accelerator is set and not
 * busy, add, remove, clear and find go to it instead, and it reaches the list by marking itself
 * busy and calling the same methods again.
 */
#include "CRegistry.h"

#include "Debug.h"
#include "Memory.h"

namespace {

void link(CRegistryElement& earlier, CRegistryElement& later) {
    earlier.setNext(&later);
    later.setPrevious(&earlier);
}

template <typename Predicate>
CRegistryElement* findFirst(const CRegistry& registry, Predicate matches) {
    for (CRegistryElement* element = registry.getFirst(); !element->isSentinel();
         element = element->getNext())
        if (matches(*element))
            return element;
    return nullptr;
}

} // namespace

CRegistry::CRegistry(ClassId classId) : CSystem(classId) {
    m_sentinel.setSentinel(true);
    link(m_sentinel, m_sentinel);
}

// The copied sentinel links to the other registry's elements, and a walk over them ends at the
// other's sentinel. For an empty list both links would lead to that other sentinel, so the copy
// closes a ring of its own.
CRegistry::CRegistry(const CRegistry& other) : CSystem(other), m_sentinel(other.m_sentinel) {
    if (other.isEmpty())
        link(m_sentinel, m_sentinel);
}

std::unique_ptr<CSystemElement> CRegistry::newElement(Handle handle, int32_t priority) const {
    return tryMakeUnique<CRegistryElement>(handle, kNoType, priority);
}

std::unique_ptr<CSystemElement> CRegistry::newElement(Handle handle, CClass* object, ClassId type,
                                                      int32_t priority) const {
    return tryMakeUnique<CRegistryElement>(handle, object, type, priority);
}

void CRegistry::add(CSystemElement& element) {
    CRegistryElement& added = CRegistryElement::from(element);
    CSystemElement* twin = nullptr;
    debugAssert(!find(added.getClassId(), added.getHandle(), twin));
    if (isAccelerated()) {
        m_accelerator->add(added);
        return;
    }
    CRegistryElement* before = getLast();
    // Passing only strictly lower priorities puts a newcomer behind its equals: into 5, 3, 1 a new
    // 3 passes the 1, stops at the old 3 and goes in after it.
    while (!before->isSentinel() && before->getPriority() < added.getPriority())
        before = before->getPrevious();
    // The successor is read through `before`, so this link has to be made before the next one
    // overwrites it.
    link(added, *before->getNext());
    link(*before, added);
}

bool CRegistry::remove(CSystemElement& element) {
    if (isAccelerated())
        return m_accelerator->remove(element);
    const CRegistryElement& removed = CRegistryElement::from(element);
    link(*removed.getPrevious(), *removed.getNext());
    return true;
}

// The list's own path relinks just the sentinel; the elements are neither deleted nor changed.
void CRegistry::clear() {
    if (isAccelerated())
        m_accelerator->clear();
    else
        link(m_sentinel, m_sentinel);
}

bool CRegistry::find(ClassId type, Handle handle, CSystemElement*& found) {
    found = nullptr;
    if (isAccelerated())
        return m_accelerator->find(type, handle, found);
    if (handle == kNoHandle)
        return type != kNoType && findByType(type, found);
    return type == kNoType ? findByHandle(handle, found) : findByTypeAndHandle(type, handle, found);
}

bool CRegistry::findByType(ClassId type, CSystemElement*& found) const {
    found = findFirst(*this, [type](const CRegistryElement& element) { return element.getType() == type; });
    return found != nullptr;
}

bool CRegistry::findByHandle(Handle handle, CSystemElement*& found) const {
    found =
        findFirst(*this, [handle](const CRegistryElement& element) { return element.getHandle() == handle; });
    return found != nullptr;
}

bool CRegistry::findByTypeAndHandle(ClassId type, Handle handle, CSystemElement*& found) const {
    if (!findByHandle(handle, found))
        return false;
    const CRegistryElement& element = CRegistryElement::from(*found);
    const bool matches = element.getType() == type;
    if (!matches || !element.getObject() || element.isResolved())
        found = nullptr;
    return matches;
}

CRegistryElement* CRegistry::addObject(Handle handle, CClass& object, int32_t priority) {
    CSystemElement* element = newElement(handle, &object, object.getClassId(), priority).release();
    if (!element)
        return nullptr;
    add(*element);
    return &CRegistryElement::from(*element);
}

void CRegistry::deleteElement(CRegistryElement& element) {
    // Unlinking reads the element's neighbours, so it must come before the deletion.
    remove(element);
    delete &element;
}

CRegistryElement* CRegistry::getElement(Handle handle) {
    CSystemElement* found = nullptr;
    return find(kNoType, handle, found) ? &CRegistryElement::from(*found) : nullptr;
}

// Elements may already be in the list, and setRegistry is the accelerator's chance to index them.
// Null goes back to plain list searches.
void CRegistry::setAccelerator(std::unique_ptr<Accelerator> accelerator) {
    m_accelerator = std::move(accelerator);
    if (m_accelerator)
        m_accelerator->setRegistry(this);
}
