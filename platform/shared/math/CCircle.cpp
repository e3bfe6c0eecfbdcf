#include "CCircle.h"

#include "CMathFixed.h"
#include "Debug.h"
#include "Segments.h"

#include <algorithm>
#include <optional>
#include <type_traits>

using CMathFixed::kOne;
using CMathFixed::kZero;

namespace CCircle {
namespace {

constexpr int kMostEdgesHit = 2;
constexpr int kMostPushes = 20;
constexpr CFixed kMotionsAhead = CFixed::fromInt(10);

/// A push no longer than this might round to nothing, and be asked for again and again.
constexpr CFixed kNegligiblePush = CFixed::fromRaw(2);

CFixed squaredDistance(const CVector2d& point, const CLineSegment2d& segment, CFixed& t) {
    CVector2d offset = CVector2d::zero();
    segment.getClosestPoint(point, offset, t);
    return offset.lengthSquared();
}

/// The first time at which the centre crosses the segment, or is nearest to an end that the circle touches.
std::optional<CFixed> findPassingTime(const CLineSegment2d& path, CFixed squaredRadius,
                                      const CLineSegment2d& segment) {
    std::optional<CFixed> earliest;
    CFixed t;
    CFixed alongSegment;
    if (intersectLines(path, segment, t, alongSegment) && isWithinSegment(t) && isWithinSegment(alongSegment))
        earliest = t;
    for (const CVector2d& end : {segment.start, segment.end}) {
        if (squaredDistance(end, path, t) <= squaredRadius)
            earliest = std::min(t, earliest.value_or(kOne));
    }
    return earliest;
}

bool isClockwise(std::span<const CVector2d> polygon) {
    CFixed doubleArea;
    for (int i = 0; i < std::ssize(polygon); ++i)
        doubleArea += polygon.front().getLineSide(CLineSegment2d(polygon, i));
    return doubleArea < kZero;
}

/// No single edge can tell: a free point lies to the left of the far side of an obstacle.
bool isOnFreeSide(const CVector2d& point, std::span<const CVector2d> polygon) {
    return (point.getWindingNumber(polygon) != 0) == isClockwise(polygon);
}

/// Edges without length are passed over, since they have no sides.
std::optional<CLineSegment2d> findNearestEdge(const CVector2d& point, std::span<const CVector2d> polygon) {
    std::optional<CLineSegment2d> nearest;
    CFixed least;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const CLineSegment2d edge(polygon, i);
        CFixed t;
        const CFixed squared = squaredDistance(point, edge, t);
        if ((edge.end - edge.start).length() > kZero && (!nearest || squared < least)) {
            nearest = edge;
            least = squared;
        }
    }
    return nearest;
}

/// Moves the circle clear of the nearest edge. False when it is clear of all of them already.
bool pushOnce(CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon) {
    const std::optional<CLineSegment2d> edge = findNearestEdge(centre, polygon);
    if (!edge)
        return false;
    CVector2d closest = centre;
    const CFixed distance = centre.distanceToSegment(*edge, closest);
    const CVector2d toEdge = closest - centre;
    const bool isFree = distance == kZero || isOnFreeSide(centre, polygon);
    if (isFree && (toEdge.lengthSquared() >= radius * radius || radius - distance <= kNegligiblePush))
        return false;

    if (distance == kZero) {
        const CVector2d along = (edge->end - edge->start).normalized();
        centre = closest + CVector2d(along.y, -along.x) * radius;
    } else {
        centre += toEdge / distance * (isFree ? distance - radius : distance + radius);
    }
    return true;
}

/// Whether the centre heads for `a` exactly, and if so when it gets there.
template <typename Vector>
bool headsForStart(const Vector& a, const Vector& b, const Vector& centre, const Vector& motion,
                   CFixed& arrival) {
    CFixed alongSegment;
    bool linesCross = false;
    if constexpr (std::is_same_v<Vector, CVector2d>)
        linesCross = intersectLines(a, b, centre, centre + motion, alongSegment, arrival);
    else
        linesCross = intersectLines3d(a, b, centre, centre + motion, alongSegment, arrival);
    return linesCross && alongSegment == kZero && arrival >= kZero;
}

/// `reach` is the distance between centre and segment at which the two touch.
template <typename Vector>
bool sweep(const Vector& a, const Vector& b, const Vector& centre, CFixed reach, const Vector& motion,
           CFixed& time) {
    if (CFixed arrival; headsForStart(a, b, centre, motion, arrival)) {
        Vector closest = a;
        const CFixed distance = centre.distanceToSegment(a, b, closest);
        time = distance == kZero ? kZero : (distance - reach) * arrival / distance;
        return true;
    }
    // With the nearer end first, a circle that moves along the segment meets it there.
    const bool isANearer = (a - centre).lengthSquared() < (b - centre).lengthSquared();
    const auto approach = ClosestPair<Vector>::between(isANearer ? a : b, isANearer ? b : a, centre,
                                                       centre + motion * kMotionsAhead);
    time = approach.t * kMotionsAhead;
    return approach.getSquaredGap() < reach * reach && time > kZero;
}

} // namespace

bool overlapsSegment(const CVector2d& centre, CFixed squaredRadius, const CLineSegment2d& segment,
                     CVector2d& closest, Placement* placement) {
    closestPointOnSegment(segment.start, segment.end, centre, closest);
    const bool overlaps = squaredRadius >= (centre - closest).lengthSquared();
    if (placement)
        *placement = overlaps ? Placement::On : segment.classifyPoint(centre);
    return overlaps;
}

bool findSegmentHitTime(const CVector2d& from, CFixed squaredRadius, const CVector2d& to,
                        const CLineSegment2d& segment, CFixed& t) {
    CFixed alongSegment;
    const CFixed squaredBefore = squaredDistance(from, segment, alongSegment);
    if (squaredBefore <= squaredRadius) {
        t = kZero;
        return true;
    }
    const CFixed squaredAfter = squaredDistance(to, segment, alongSegment);
    const std::optional<CFixed> passing = findPassingTime({from, to}, squaredRadius, segment);
    if (squaredAfter > squaredRadius && !passing)
        return false;
    t = std::min((squaredBefore - squaredRadius) / (squaredBefore + squaredAfter), passing.value_or(kOne));
    return true;
}

bool moveAgainstSegment(const CVector2d& centre, CFixed squaredRadius, const CLineSegment2d& segment,
                        CVector2d& target, CFixed& t, Response response, const CVector2d* slideDirection) {
    if (!findSegmentHitTime(centre, squaredRadius, target, segment, t))
        return false;
    debugAssert(response == Response::Stop || response == Response::Slide);
    CVector2d reached = centre + (target - centre) * t;
    if (response == Response::Slide) {
        const CVector2d along = slideDirection ? *slideDirection : (segment.end - segment.start).normalized();
        reached += along * along.dot(target - reached);
    }
    target = reached;
    return true;
}

bool moveAgainstPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                        CVector2d& target, Response response, const CVector2d* slideDirection) {
    int edgesHit = 0;
    for (int i = 0; i < std::ssize(polygon) && edgesHit < kMostEdgesHit; ++i) {
        CFixed t;
        if (moveAgainstSegment(centre, radius * radius, {polygon, i}, target, t, response, slideDirection))
            ++edgesHit;
    }
    return edgesHit > 0;
}

bool pushOutOfPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                      CVector2d& newCentre) {
    debugAssert(polygon.data() != nullptr);
    newCentre = centre;
    for (int pushes = 0; pushes < kMostPushes; ++pushes) {
        if (!pushOnce(newCentre, radius, polygon))
            return true;
    }
    return false;
}

bool sweepAgainstSegment(const CVector2d& a, const CVector2d& b, CFixed segmentRadius,
                         const CVector2d& centre, CFixed radius, const CVector2d& motionStart,
                         const CVector2d& motionEnd, CFixed& time) {
    return sweep(a, b, centre, segmentRadius + radius, motionEnd - motionStart, time);
}

bool sweepAgainstSegment3d(const CVector3d& a, const CVector3d& b, CFixed segmentRadius,
                           const CVector3d& centre, CFixed radius, const CVector3d& motionStart,
                           const CVector3d& motionEnd, CFixed& time) {
    return sweep(a, b, centre, segmentRadius + radius, motionEnd - motionStart, time);
}

} // namespace CCircle
