/*
 * Answers searches by handle from a hash table, while the registry's own list stays the full
 * record. Changes go to the list first, through handBack, and then to the table; a search without
 * a handle is handed back too. When an insertion fails, m_complete is cleared, and a lookup that
 * misses the table walks the list instead, until a rebuild finds room for everything.
 */
#include "CRegistryAccelerateHandleQuery.h"

#include "Debug.h"

CRegistryAccelerateHandleQuery::CRegistryAccelerateHandleQuery(int32_t sizeHint, int32_t nodeCount,
                                                               bool growable)
    : Accelerator(kClassId), m_sizeHint(sizeHint), m_nodeCount(nodeCount), m_growable(growable) {
    m_table.init(sizeHint, nodeCount, growable);
}

CRegistryAccelerateHandleQuery::CRegistryAccelerateHandleQuery(const CRegistryAccelerateHandleQuery& other)
    : CRegistryAccelerateHandleQuery(other.m_sizeHint, other.m_nodeCount, other.m_growable) {
    CRegistryAccelerateHandleQuery::setRegistry(other.getRegistry());
}

/// Runs an operation on the registry's own list.
template <typename Operation>
auto CRegistryAccelerateHandleQuery::handBack(Operation operation) {
    // The destructor clears the flag on every way out, so an exception cannot leave the registry
    // bypassing its accelerator.
    struct BusyScope {
        Accelerator& accelerator;
        ~BusyScope() { accelerator.setBusy(false); }
    };
    debugAssert(getRegistry() != nullptr);
    // Unless this is marked busy, the registry would pass the call straight back here, and the two
    // would recurse without end.
    setBusy(true);
    const BusyScope scope{*this};
    return operation(*getRegistry());
}

void CRegistryAccelerateHandleQuery::add(CSystemElement& element) {
    handBack([&](CRegistry& registry) { registry.add(element); });
    record(CRegistryElement::from(element));
}

bool CRegistryAccelerateHandleQuery::remove(CSystemElement& element) {
    if (!handBack([&](CRegistry& registry) { return registry.remove(element); }))
        return false;
    const Handle handle = CRegistryElement::from(element).getHandle();
    CRegistryElement** recorded = m_table.find(handle);
    if (recorded && *recorded == &element)
        m_table.remove(handle);
    else // Another element with the same handle hides this one.
        rebuildTable();
    return true;
}

void CRegistryAccelerateHandleQuery::clear() {
    handBack([](CRegistry& registry) { registry.clear(); });
    rebuildTable();
}

bool CRegistryAccelerateHandleQuery::find(ClassId type, Handle handle, CSystemElement*& found) {
    if (handle == CSystem::kNoHandle)
        return handBack([&](CRegistry& registry) { return registry.find(type, handle, found); });

    found = nullptr;
    // A miss is final only while m_complete holds. findByHandle walks the list itself, so it needs
    // no busy flag.
    if (CRegistryElement** recorded = m_table.find(handle))
        found = *recorded;
    else if (!m_complete)
        getRegistry()->findByHandle(handle, found);
    if (found && type != CSystem::kNoType && CRegistryElement::from(*found).getType() != type)
        found = nullptr;
    return found != nullptr;
}

void CRegistryAccelerateHandleQuery::setRegistry(CRegistry* registry) {
    Accelerator::setRegistry(registry);
    rebuildTable();
}

void CRegistryAccelerateHandleQuery::record(CRegistryElement& element) {
    if (!m_table.insert(element.getHandle(), &element))
        m_complete = false;
}

void CRegistryAccelerateHandleQuery::rebuildTable() {
    m_table.clear();
    // Assumed until record finds no room. An earlier failure can be forgotten, because the table
    // is filled again from empty.
    m_complete = true;
    if (!getRegistry())
        return;
    for (CRegistryElement* element = getRegistry()->getFirst(); !element->isSentinel();
         element = element->getNext())
        record(*element);
}
