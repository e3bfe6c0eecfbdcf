#pragma once

#include "CFixed.h"
#include "CMathFixed.h"
#include "Debug.h"

#include <algorithm>

// What all the geometry classes share. Their conventions and their precision are in docs/geometry.md.

/// Where a point or a figure lies. There are three answers, each with a name for every kind of question.
enum class Placement {
    // Against a plane.
    InFront = 1,
    On = 2,
    Behind = 3,
    // Against a figure that encloses something.
    Inside = InFront,
    Straddling = On,
    Outside = Behind,
    // Against a directed line.
    Right = InFront,
    Left = Behind,
};

/// A turn in the plane of two coordinates: every rotation about a coordinate axis is made of it.
class PlaneTurn {
public:
    explicit PlaneTurn(CFixed angle) : m_sine(CMathFixed::sin(angle)), m_cosine(CMathFixed::cos(angle)) {}

    /// A right angle takes (p, q) to (q, -p).
    void apply(CFixed& p, CFixed& q) const {
        const CFixed turnedP = m_cosine * p + m_sine * q;
        q = m_cosine * q + -m_sine * p;
        p = turnedP;
    }

private:
    CFixed m_sine;
    CFixed m_cosine;
};

/// The step of a square root. No length is finer, so an error within it is rounding and no more.
inline constexpr CFixed kRootStep = CFixed::fromRaw(32);

/// Multiplies by the reciprocal of `total`. That of a large total has too few bits, and none above 1024, so
/// where it would be off by more than kRootStep of itself this divides.
constexpr CFixed shareOf(CFixed part, CFixed total) {
    const CFixed reciprocal = CMathFixed::kOne / total;
    return CMathFixed::kOne - reciprocal * total <= kRootStep ? part * reciprocal : part / total;
}

/// Whether a parameter along a segment lies between its ends, both included.
constexpr bool isWithinSegment(CFixed t) {
    return t >= CMathFixed::kZero && t <= CMathFixed::kOne;
}

/// Whether the product is negative, without forming it: it might not fit.
constexpr bool haveOppositeSigns(CFixed a, CFixed b) {
    return std::min(a, b) < CMathFixed::kZero && std::max(a, b) > CMathFixed::kZero;
}

/// Lengths are rounded down, so a sine or cosine made from them can pass one by a good deal.
constexpr CFixed limitToUnit(CFixed ratio) {
    return std::clamp(ratio, -CMathFixed::kOne, CMathFixed::kOne);
}

template <typename T>
constexpr const T& checkedDereference(const T* pointer) {
    debugAssert(pointer != nullptr);
    return *pointer;
}
