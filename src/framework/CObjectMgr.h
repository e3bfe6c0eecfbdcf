#pragma once

#include "CClass.h"
#include "CLinkList.h"
#include "Result.h"

#include <cstdint>
#include <functional>
#include <memory>

/// Creates objects by class identifier and owns them, so that all of one owner's can be destroyed at once.
class CObjectMgr {
public:
    /// Gives null when memory is exhausted.
    using Factory = std::function<std::unique_ptr<CClass>()>;
    /// Only ever compared.
    using OwnerTag = const void*;
    using ObjectId = int32_t;

    static constexpr ObjectId kAnonymous = 0;

    CObjectMgr() = default;
    ~CObjectMgr();
    CObjectMgr(const CObjectMgr&) = delete;
    CObjectMgr& operator=(const CObjectMgr&) = delete;

    /// RESULT_ALREADY_REGISTERED keeps the first factory.
    Result registerClass(ClassId classId, Factory factory);
    void unregisterClass(ClassId classId);

    /// Answers RESULT_ALREADY_REGISTERED for an id in use, RESULT_NOT_FOUND for an unknown class, or
    /// RESULT_OUT_OF_MEMORY. `object` is null after every failure.
    Result createObject(ClassId classId, OwnerTag owner, ObjectId id, CClass*& object);
    Result createAnonymousObject(ClassId classId, OwnerTag owner, CClass*& object) {
        return createObject(classId, owner, kAnonymous, object);
    }

    /// The object must be one of this manager's, or null.
    void destroyObject(const CClass* object);
    /// These two destroy in the order of creation.
    void destroyObjectsOfOwner(OwnerTag owner);
    void destroyAllObjects();

    /// kAnonymous for an object that is not this manager's, too.
    ObjectId getObjectId(const CClass* object) const;
    /// Null for kAnonymous.
    CClass* findObject(ObjectId id) const;

private:
    struct CClassRegistration;
    struct CObjectRegistration;

    CLinkList<CClassRegistration> m_classes;
    CLinkList<CObjectRegistration> m_objects;
};
