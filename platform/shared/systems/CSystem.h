#pragma once

#include "CExecutable.h"

#include <cstdint>
#include <memory>

/// Names an object within a system: a number of the owner's choosing, or the object's address.
using Handle = uintptr_t;

/// An entry of a CSystem.
class CSystemElement : public CPriorityClass {
public:
    static constexpr ClassId kClassId = hashString("CSystemElement");

    explicit CSystemElement(ClassId classId = kClassId, int32_t priority = kDefaultPriority)
        : CPriorityClass(classId, priority) {}
};

/// An executable collection of elements that are found by type and handle. It does not own them.
class CSystem : public CExecutable {
public:
    static constexpr ClassId kClassId = hashString("CSystem");
    /// In a search, these leave the handle or the type open.
    static constexpr Handle kNoHandle = 0;
    static constexpr ClassId kNoType = 0;

    /// An element of the kind that this system holds, not yet added. Null when it cannot make one.
    virtual std::unique_ptr<CSystemElement> newElement(Handle /*handle*/, int32_t /*priority*/) const {
        return nullptr;
    }
    virtual std::unique_ptr<CSystemElement> newElement(Handle /*handle*/, CClass* /*object*/,
                                                       ClassId /*type*/, int32_t /*priority*/) const {
        return nullptr;
    }

    virtual void add(CSystemElement& element) = 0;
    virtual bool remove(CSystemElement& element) = 0;
    virtual void clear() = 0;
    virtual bool find(ClassId type, Handle handle, CSystemElement*& found) = 0;

protected:
    explicit CSystem(ClassId classId = kClassId) : CExecutable(classId) {}
};
