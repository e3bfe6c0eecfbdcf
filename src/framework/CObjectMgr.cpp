/*
 * Keeps two linked lists of heap nodes: one pairs a class identifier with a factory, the other
 * holds each made object with its id and owner tag. `createObject` looks up the factory in the
 * first list and appends the result to the second, which owns the object from then on. Lookups are
 * linear scans, and nodes are removed through `erase`. The destructor ends the objects before the
 * class registrations.
 */
#include "CObjectMgr.h"

#include "Debug.h"
#include "Memory.h"

#include <utility>

struct CObjectMgr::CClassRegistration : CLinkListNode<CClassRegistration> {
    ClassId classId = CClass::kClassId;
    Factory factory;
};

struct CObjectMgr::CObjectRegistration : CLinkListNode<CObjectRegistration> {
    std::unique_ptr<CClass> object;
    ObjectId id = kAnonymous;
    OwnerTag owner = nullptr;
};

namespace {

template <typename Registration, typename Predicate>
Registration* findIn(const CLinkList<Registration>& list, Predicate matches) {
    for (Registration& registration : list) {
        if (matches(registration))
            return &registration;
    }
    return nullptr;
}

auto isClass(ClassId classId) {
    return [classId](const auto& registration) { return registration.classId == classId; };
}

auto holdsObject(const CClass* object) {
    return [object](const auto& registration) { return registration.object.get() == object; };
}

/// The lists own their nodes: this is where one ends.
template <typename Registration>
void erase(Registration& registration) {
    // The node is freed only when `owner` leaves the scope, after `detach`. An object's destructor
    // therefore runs when its registration is already out of the list, and a lookup from there no
    // longer finds it.
    const std::unique_ptr<Registration> owner(&registration);
    registration.detach();
}

} // namespace

CObjectMgr::~CObjectMgr() {
    destroyAllObjects();
    // The loop frees the node it stands on, so the list's iterator must not read that node when it
    // advances. The destroy loops below depend on the same.
    for (CClassRegistration& registration : m_classes)
        erase(registration);
}

Result CObjectMgr::registerClass(ClassId classId, Factory factory) {
    debugAssert(factory != nullptr);
    if (findIn(m_classes, isClass(classId)))
        return RESULT_ALREADY_REGISTERED;

    auto registration = tryMakeUnique<CClassRegistration>();
    if (!registration)
        return RESULT_OUT_OF_MEMORY;
    registration->classId = classId;
    registration->factory = std::move(factory);
    m_classes.append(registration.release());
    return RESULT_OK;
}

void CObjectMgr::unregisterClass(ClassId classId) {
    if (CClassRegistration* registration = findIn(m_classes, isClass(classId)))
        erase(*registration);
}

Result CObjectMgr::createObject(ClassId classId, OwnerTag owner, ObjectId id, CClass*& object) {
    object = nullptr;
    // `findObject` gives null for kAnonymous, so there can be many anonymous objects, while a
    // second object with id 7 is refused.
    if (findObject(id))
        return RESULT_ALREADY_REGISTERED;
    const CClassRegistration* maker = findIn(m_classes, isClass(classId));
    if (!maker)
        return RESULT_NOT_FOUND;

    auto registration = tryMakeUnique<CObjectRegistration>();
    // The factory runs before the append, so objects that it creates through this manager stand
    // earlier in the list and are destroyed earlier.
    std::unique_ptr<CClass> made = maker->factory();
    // If just one of the two was made, its smart pointer frees it on return.
    if (!registration || !made)
        return RESULT_OUT_OF_MEMORY;

    object = made.get();
    registration->object = std::move(made);
    registration->id = id;
    registration->owner = owner;
    m_objects.append(registration.release());
    return RESULT_OK;
}

void CObjectMgr::destroyObject(const CClass* object) {
    if (!object)
        return;
    CObjectRegistration* registration = findIn(m_objects, holdsObject(object));
    debugAssert(registration != nullptr);
    erase(*registration);
}

void CObjectMgr::destroyObjectsOfOwner(OwnerTag owner) {
    // Null is a tag like any other here and matches the objects that were created with a null
    // owner.
    for (CObjectRegistration& registration : m_objects) {
        if (registration.owner == owner)
            erase(registration);
    }
}

void CObjectMgr::destroyAllObjects() {
    for (CObjectRegistration& registration : m_objects)
        erase(registration);
}

CObjectMgr::ObjectId CObjectMgr::getObjectId(const CClass* object) const {
    // Null matches no node, since `createObject` stores only objects that were really made.
    const CObjectRegistration* registration = findIn(m_objects, holdsObject(object));
    return registration ? registration->id : kAnonymous;
}

CClass* CObjectMgr::findObject(ObjectId id) const {
    // Without this test the scan would give the first anonymous object, and `createObject` would
    // then refuse a second one.
    if (id == kAnonymous)
        return nullptr;
    const auto* registration = findIn(m_objects, [id](const auto& candidate) { return candidate.id == id; });
    return registration ? registration->object.get() : nullptr;
}
