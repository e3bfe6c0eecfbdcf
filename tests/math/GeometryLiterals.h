/*
 * Builds fixed-point scalars and vectors from plain numbers, turns them back into doubles, and
 * streams them together with their raw integer, so that a difference of a single unit shows in a
 * failure message. fx rounds to the nearest raw unit, while raw takes the integer as it is, for
 * expectations that must match a rounded result exactly.
 */
#pragma once

#include "CFixed.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "CVectorBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Short ways to write fixed-point values in tests, and to compare and print them.

inline constexpr const char* kAssertion = "ASSERT FAILED";

constexpr CFixed raw(int32_t value) {
    return CFixed::fromRaw(value);
}

inline CFixed fx(double value) {
    return CFixed::fromRaw(std::llround(value * CFixed::kRawOne));
}

inline CVector2d at(double x, double y) {
    return {fx(x), fx(y)};
}

inline CVector3d at(double x, double y, double z) {
    return {fx(x), fx(y), fx(z)};
}

constexpr double real(CFixed value) {
    return static_cast<double>(value.getRaw()) / CFixed::kRawOne;
}

inline std::ostream& operator<<(std::ostream& out, CFixed value) {
    return out << real(value) << " [" << value.getRaw() << "]";
}

template <typename Vector>
std::ostream& operator<<(std::ostream& out, const CVectorBase<Vector>& vector) {
    for (int i = 0; i < std::ssize(Vector::kComponents); ++i)
        out << (i == 0 ? "(" : ", ") << vector[i];
    return out << ")";
}

template <typename Vector>
testing::AssertionResult isNear(const Vector& actual, const Vector& expected, double tolerance) {
    // The tolerance applies to each component by itself, not to the length of the difference, and
    // a difference equal to it passes.
    for (const auto component : Vector::kComponents) {
        if (real((actual.*component - expected.*component).abs()) > tolerance)
            return testing::AssertionFailure() << actual << " is not near " << expected;
    }
    return testing::AssertionSuccess();
}
