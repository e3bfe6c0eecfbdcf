#pragma once

#include "CClass.h"

#include <cstdint>

/// Something with a place in an order; the higher priority comes first.
class CPriorityClass : public CClass {
public:
    static constexpr ClassId kClassId = hashString("CPriorityClass");
    static constexpr int32_t kDefaultPriority = 0x3FFFFFFF;

    explicit CPriorityClass(ClassId classId = kClassId, int32_t priority = kDefaultPriority)
        : CClass(classId), m_priority(priority) {}

    int32_t getPriority() const { return m_priority; }
    void setPriority(int32_t priority) { m_priority = priority; }

private:
    int32_t m_priority;
};
