#pragma once

#include "CRegistry.h"

/// A registry whose elements all hold executables, which it steps in the order of its list.
class CExecutableRegistry : public CRegistry {
public:
    static constexpr ClassId kClassId = hashString("CExecutableRegistry");

    explicit CExecutableRegistry(ClassId classId = kClassId) : CRegistry(classId) {}

    void execute() override { runAll(); }

    /// Steps each executable once. The element of one that deleted itself is deleted too.
    void runAll();
};
