#include "CMathFixed.h"

#include "CMath.h"
#include "Debug.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <numbers>

namespace CMathFixed {
namespace {

constexpr int32_t kTableSteps = 255;
constexpr int32_t kRawRightAngle = kDegrees90.getRaw();
constexpr int32_t kRawAnglePerStep = kRawRightAngle / kTableSteps;
constexpr int32_t kRawRatioPerStep = 4;

/// Only the compiler runs this: the program itself uses no floating point.
consteval double exactSine(double partOfRightAngle) {
    constexpr int kTerms = 12;
    const double x = partOfRightAngle * std::numbers::pi / 2;
    double term = x;
    double sum = 0;
    for (int n = 1; n <= kTerms; ++n) {
        sum += term;
        term *= -x * x / (2 * n * (2 * n + 1));
    }
    return sum;
}

using Table = std::array<int32_t, kTableSteps>;

consteval Table makeSines() {
    constexpr double kRoundingSlack = 1e-9; // so that the sine of 30 degrees is a half, not just under
    Table table{};
    for (int i = 0; i < kTableSteps; ++i)
        table[i] = static_cast<int32_t>(CFixed::kRawOne * exactSine(1.0 * i / kTableSteps) + kRoundingSlack);
    return table;
}

/// Each entry is the largest angle whose sine does not pass the entry's ratio.
consteval Table makeArcSines() {
    Table table{};
    for (int i = 0; i < kTableSteps; ++i) {
        for (auto bit = static_cast<int32_t>(std::bit_floor<uint32_t>(kRawRightAngle)); bit > 0; bit /= 2) {
            const int32_t angle = table[i] + bit;
            if (angle < kRawRightAngle && exactSine(1.0 * angle / kRawRightAngle) <= 1.0 * i / kTableSteps)
                table[i] = angle;
        }
    }
    return table;
}

constexpr Table kSines = makeSines();
constexpr Table kArcSines = makeArcSines();

CFixed sineOfRaw(int64_t angle) {
    constexpr int32_t kRawHalfTurn = kDegrees180.getRaw();
    const int64_t inTurn = std::abs(angle) % kDegrees360.getRaw();
    const int64_t inHalfTurn = inTurn % kRawHalfTurn;
    const int64_t step = std::min(inHalfTurn, kRawHalfTurn - inHalfTurn) / kRawAnglePerStep;
    const CFixed magnitude = step < kTableSteps ? CFixed::fromRaw(kSines[step]) : kOne;
    return (inTurn > kRawHalfTurn) != (angle < 0) ? -magnitude : magnitude;
}

/// Turns the angle from the y axis, 0 to 180, to the side that x lies on.
CFixed towards(int64_t x, CFixed angle) {
    return x < 0 && angle != kDegrees180 ? -angle : angle;
}

/// The direction of any vector, however short or long: it is scaled to a length that squares safely, and
/// measured by its smaller component, where the arcsine is accurate.
CFixed directionByScaling(int64_t x, int64_t y) {
    constexpr int64_t kScaledSize = 1 << 14;
    const int64_t size = std::max(std::abs(x), std::abs(y));
    if (size == 0)
        return kZero;
    const int64_t across = std::abs(x) * kScaledSize / size;
    const int64_t along = std::abs(y) * kScaledSize / size;
    const int32_t length = CMath::isqrt(static_cast<int32_t>(across * across + along * along));
    const CFixed fromNearerAxis = asin(CFixed::fromRaw(std::min(across, along) * CFixed::kRawOne / length));
    const CFixed fromYAxis = across < along ? fromNearerAxis : kDegrees90 - fromNearerAxis;
    return towards(x, y < 0 ? kDegrees180 - fromYAxis : fromYAxis);
}

/// The direction of a vector whose components have the given number of fraction bits.
CFixed direction(int64_t x, int64_t y, int fractionBits) {
    const uint64_t squared = static_cast<uint64_t>(x * x >> fractionBits) + (y * y >> fractionBits);
    if (squared == 0 || squared > INT32_MAX)
        return directionByScaling(x, y);
    const int32_t length = CMath::isqrt(static_cast<int32_t>(squared)) << (fractionBits / 2);
    const CFixed cosine = CFixed::fromRaw(y * CFixed::kRawOne / length);
    // The root is rounded down so coarsely that a short vector can seem longer than itself.
    return cosine.abs() < kUnitBound ? towards(x, acos(cosine)) : directionByScaling(x, y);
}

} // namespace

CFixed sqrt(CFixed x) {
    return CFixed::fromRaw(CMath::isqrt(x.getRaw()) << (CFixed::kFractionBits / 2));
}

CFixed sin(CFixed angle) {
    return sineOfRaw(angle.getRaw());
}

CFixed cos(CFixed angle) {
    return sineOfRaw(int64_t{angle.getRaw()} + kRawRightAngle);
}

CFixed clampUnit(CFixed x) {
    debugAssert(x > -kUnitBound && x < kUnitBound);
    return std::clamp(x, -kOne, kOne);
}

CFixed asin(CFixed x) {
    const int32_t step = clampUnit(x).abs().getRaw() / kRawRatioPerStep;
    const CFixed magnitude = step < kTableSteps ? CFixed::fromRaw(kArcSines[step]) : kDegrees90;
    return x < kZero ? -magnitude : magnitude;
}

CFixed acos(CFixed x) {
    return kDegrees90 - asin(x);
}

CFixed atan(CFixed x) {
    return atan2(x, kOne);
}

CFixed atan2(CFixed x, CFixed y) {
    return direction(x.getRaw(), y.getRaw(), CFixed::kFractionBits);
}

CFixed atan2Int(int32_t x, int32_t y) {
    return direction(x, y, 0);
}

bool solveQuadratic(CFixed& root1, CFixed& root2, CFixed a, CFixed b, CFixed c) {
    const CFixed discriminant = b * b - a * c * 4;
    if (discriminant < kZero || a == kZero)
        return false;
    const CFixed root = sqrt(discriminant);
    const CFixed halfOverA = CFixed::fromRaw(CFixed::kRawOne * CFixed::kRawOne / (int64_t{a.getRaw()} * 2));
    root1 = (root - b) * halfOverA;
    root2 = (-root - b) * halfOverA;
    return true;
}

} // namespace CMathFixed
