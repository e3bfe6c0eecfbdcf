#pragma once

#include "NameHash.h"

#include <cstdint>

/// Identifies a class at run time; nearly always the hash of its name.
using ClassId = uint32_t;

/// The root of the classes that are created, found or told apart by their identifier.
class CClass {
public:
    static constexpr ClassId kClassId = hashString("CClass");

    explicit CClass(ClassId classId = kClassId) : m_classId(classId) {}
    virtual ~CClass() = default;

    ClassId getClassId() const { return m_classId; }

protected:
    CClass(const CClass&) = default;
    CClass& operator=(const CClass&) = default;

private:
    ClassId m_classId;
};
