#include "Segments.h"

#include "CMath.h"
#include "CMathFixed.h"
#include "CPlane.h"

#include <optional>
#include <tuple>
#include <utility>

using CMathFixed::kOne;
using CMathFixed::kZero;

namespace {

/// A squared length or area no greater than this may be nothing but rounding.
constexpr CFixed kNegligible = CFixed::fromRaw(1);

/// How far from a computed plane a point of the true plane may seem: the roundings of the points and of
/// the sums, and the tilt of the rounded normal for each unit of distance.
constexpr CFixed kPlaneRounding = CFixed::fromRaw(6);
constexpr CFixed kPlaneTilt = CFixed::fromRaw(2);

CFixed clampToSegment(CFixed t) {
    return CFixed::fromRaw(CMath::clampInt(t.getRaw(), 0, CFixed::kRawOne));
}

CFixed sumOfMagnitudes(const CVector3d& v) {
    return v.x.abs() + v.y.abs() + v.z.abs();
}

/// The plane through a, b and c, if they have one and it holds `fourth`.
std::optional<CPlane> findPlaneHolding(const CVector3d& a, const CVector3d& b, const CVector3d& c,
                                       const CVector3d& fourth) {
    const CPlane plane = CPlane::through(a, b, c);
    // Normalizing a short normal magnifies its rounding.
    const CFixed rawLength = crossProduct(b - a, c - a).length();
    const CFixed tilt = rawLength > kZero && rawLength < kOne ? kPlaneTilt / rawLength : kPlaneTilt;
    const CFixed tolerance = kPlaneRounding + tilt * sumOfMagnitudes(fourth - a);
    if (plane.normal == CVector3d::zero() || plane.signedDistance(fourth).abs() > tolerance)
        return std::nullopt;
    return plane;
}

/// A point on or near the line a-b fixes the plane badly, so the farther of c and d has the last word.
std::optional<CPlane> findCommonPlane(const CVector3d& a, const CVector3d& b, const CVector3d& c,
                                      const CVector3d& d) {
    const CVector3d spreadOfC = crossProduct(b - a, c - a);
    const std::optional<CPlane> throughC = findPlaneHolding(a, b, c, d);
    const bool isCFarther = sumOfMagnitudes(spreadOfC) >= sumOfMagnitudes(crossProduct(b - a, d - a));
    return isCFarther || (throughC && spreadOfC.length() > kZero) ? throughC : findPlaneHolding(a, b, d, c);
}

/// The (s, t) within two segments that make |apart + s along1 - t along2| least.
template <typename Vector>
std::pair<CFixed, CFixed> findClosestParameters(const Vector& along1, const Vector& along2,
                                                const Vector& apart) {
    const CFixed squared1 = along1.lengthSquared();
    const CFixed squared2 = along2.lengthSquared();
    const CFixed apart1 = along1.dot(apart);
    const CFixed apart2 = along2.dot(apart);
    if (squared1 <= kNegligible)
        return {kZero, squared2 <= kNegligible ? kZero : clampToSegment(apart2 / squared2)};

    const CFixed nearestToStart2 = clampToSegment(-apart1 / squared1);
    if (squared2 <= kNegligible)
        return {nearestToStart2, kZero};

    // Parallel segments are equally close all along, so any s will do to begin with.
    const CFixed shared = along1.dot(along2);
    const CFixed determinant = squared1 * squared2 - shared * shared;
    const CFixed s = determinant.abs() <= kNegligible
                         ? kZero
                         : clampToSegment((apart2 * shared - squared2 * apart1) / determinant);
    const CFixed projection = apart2 + shared * s;
    if (projection < kZero)
        return {nearestToStart2, kZero};
    if (projection > squared2)
        return {clampToSegment((shared - apart1) / squared1), kOne};
    return {s, projection / squared2};
}

} // namespace

template <typename Vector>
CFixed closestPointOnSegment(const Vector& a, const Vector& b, const Vector& p, Vector& closest) {
    const Vector along = b - a;
    const CFixed projection = along.dot(p - a);
    const CFixed squared = along.lengthSquared();
    CFixed t;
    if (projection > kZero)
        t = projection < squared ? projection / squared : kOne;
    closest = a + along * t;
    return t;
}

template <typename Vector>
void offsetFromSegment(const Vector& a, const Vector& b, const Vector& p, Vector& offset, CFixed& t) {
    Vector closest = a;
    t = closestPointOnSegment(a, b, p, closest);
    offset = p - closest;
}

template <typename Vector>
void closestPointsBetweenSegments(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2,
                                  Vector& closest1, Vector& closest2, CFixed& s, CFixed& t) {
    std::tie(s, t) = findClosestParameters(q1 - p1, q2 - p2, p1 - p2);
    std::tie(closest1, closest2) = std::pair(p1 + (q1 - p1) * s, p2 + (q2 - p2) * t);
}

template CFixed closestPointOnSegment(const CVector2d&, const CVector2d&, const CVector2d&, CVector2d&);
template CFixed closestPointOnSegment(const CVector3d&, const CVector3d&, const CVector3d&, CVector3d&);
template void offsetFromSegment(const CVector2d&, const CVector2d&, const CVector2d&, CVector2d&, CFixed&);
template void offsetFromSegment(const CVector3d&, const CVector3d&, const CVector3d&, CVector3d&, CFixed&);
template void closestPointsBetweenSegments(const CVector2d&, const CVector2d&, const CVector2d&,
                                           const CVector2d&, CVector2d&, CVector2d&, CFixed&, CFixed&);
template void closestPointsBetweenSegments(const CVector3d&, const CVector3d&, const CVector3d&,
                                           const CVector3d&, CVector3d&, CVector3d&, CFixed&, CFixed&);

bool intersectLines(const CVector2d& a, const CVector2d& b, const CVector2d& c, const CVector2d& d, CFixed& s,
                    CFixed& t) {
    const CFixed determinant = crossProduct(b - a, d - c);
    if (determinant == kZero)
        return false;
    s = crossProduct(c - a, d - c) / determinant;
    t = crossProduct(c - a, b - a) / determinant;
    return true;
}

bool intersectLines3d(const CVector3d& a, const CVector3d& b, const CVector3d& c, const CVector3d& d,
                      CFixed& s, CFixed& t) {
    const std::optional<CPlane> plane = findCommonPlane(a, b, c, d);
    if (!plane)
        return false;
    const DominantAxis axis = plane->getDominantAxis();
    return intersectLines(projectAlong(axis, a), projectAlong(axis, b), projectAlong(axis, c),
                          projectAlong(axis, d), s, t);
}

bool segmentsCross(const CVector2d& a, const CVector2d& b, const CVector2d& c, const CVector2d& d) {
    CFixed s;
    CFixed t;
    return intersectLines(a, b, c, d, s, t) && isWithinSegment(s) && isWithinSegment(t);
}

Placement sideOfLine(const CVector2d& a, const CVector2d& b, const CVector2d& p) {
    const CFixed side = p.getLineSide(a, b);
    if (side == kZero)
        return Placement::On;
    return side < kZero ? Placement::Right : Placement::Left;
}

bool isPointInBox(const CVector2d& p, const CVector2d& min, const CVector2d& max) {
    return min.x <= p.x && p.x < max.x && min.y <= p.y && p.y < max.y;
}

bool segmentIntersectsBox(const CVector2d& a, const CVector2d& b, const CVector2d& min,
                          const CVector2d& max) {
    // No way through the box avoids the Z that its bottom, its diagonal and its top make.
    return isPointInBox(a, min, max) || isPointInBox(b, min, max) ||
           segmentsCross(a, b, min, {max.x, min.y}) || segmentsCross(a, b, min, max) ||
           segmentsCross(a, b, {min.x, max.y}, max);
}
