#pragma once

#include "CSystem.h"

/// A link of a CRegistry's list. It refers to an object, which it does not own, by handle or directly.
class CRegistryElement : public CSystemElement {
public:
    static constexpr ClassId kClassId = hashString("CRegistryElement");

    CRegistryElement() : CSystemElement(kClassId) {}
    CRegistryElement(Handle handle, ClassId type, int32_t priority)
        : CRegistryElement(handle, nullptr, type, priority) {}
    CRegistryElement(CClass* object, ClassId type, int32_t priority)
        : CRegistryElement(CSystem::kNoHandle, object, type, priority) {}
    CRegistryElement(Handle handle, CClass* object, ClassId type, int32_t priority)
        : CSystemElement(kClassId, priority), m_handle(handle), m_type(type), m_object(object) {}

    /// The element as what it must be.
    static CRegistryElement& from(CSystemElement& element);

    /// Has a handle, and no object other than the one which that handle led to.
    bool isValid() const { return m_handle != CSystem::kNoHandle && (!m_object || m_resolved); }
    /// Takes the object that the system keeps under this element's handle, if there is one.
    bool resolve(CSystem& system);

    bool isResolved() const { return m_resolved; }
    void setResolved(bool resolved) { m_resolved = resolved; }
    Handle getHandle() const { return m_handle; }
    void setHandle(Handle handle) { m_handle = handle; }
    ClassId getType() const { return m_type; }
    void setType(ClassId type) { m_type = type; }
    CClass* getObject() const { return m_object; }
    void setObject(CClass* object) { m_object = object; }

    /// The sentinel closes a list at both ends.
    bool isSentinel() const { return m_sentinel; }
    void setSentinel(bool sentinel) { m_sentinel = sentinel; }
    CRegistryElement* getPrevious() const { return m_previous; }
    void setPrevious(CRegistryElement* previous) { m_previous = previous; }
    CRegistryElement* getNext() const { return m_next; }
    void setNext(CRegistryElement* next) { m_next = next; }

private:
    bool m_resolved = false;
    bool m_sentinel = false;
    Handle m_handle = CSystem::kNoHandle;
    ClassId m_type = CSystem::kNoType;
    CClass* m_object = nullptr;
    CRegistryElement* m_previous = nullptr;
    CRegistryElement* m_next = nullptr;
};
