#include "CCircle.h"

#include "CMathFixed.h"
#include "Debug.h"
#include "Segments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

using CMathFixed::kOne;
using CMathFixed::kZero;

namespace CCircle {
namespace {

constexpr int kMostEdgesHit = 2;
/// Passes over the edges after the first that a slide may take; the last of them stops instead.
constexpr int kMostSlidePasses = 8;
constexpr int kMostPushes = 20;
constexpr CFixed kMotionsAhead = CFixed::fromInt(10);

/// A push can fall this much short by rounding, and must not be asked for again and again.
constexpr CFixed kPushRounding = CFixed::fromRaw(16);

CFixed squaredDistance(const CVector2d& point, const CLineSegment2d& segment, CFixed& t) {
    CVector2d offset = CVector2d::zero();
    segment.getClosestPoint(point, offset, t);
    return offset.lengthSquared();
}

std::optional<CFixed> findCrossingTime(const CLineSegment2d& path, const CLineSegment2d& segment) {
    CFixed t;
    CFixed alongSegment;
    if (intersectLines(path, segment, t, alongSegment) && isWithinSegment(t) && isWithinSegment(alongSegment))
        return t;
    return std::nullopt;
}

/// The first time at which the centre is nearest to an end of the segment that the circle touches.
std::optional<CFixed> findGrazingTime(const CLineSegment2d& path, CFixed squaredRadius,
                                      const CLineSegment2d& segment) {
    std::optional<CFixed> earliest;
    for (const CVector2d& end : {segment.start, segment.end}) {
        if (CFixed t; squaredDistance(end, path, t) <= squaredRadius)
            earliest = std::min(t, earliest.value_or(kOne));
    }
    return earliest;
}

/// The edge that the centre's path runs through first. A path that ends on an edge has not gone through.
std::optional<int> findFirstEdgeCrossed(const CLineSegment2d& path, std::span<const CVector2d> polygon) {
    std::optional<int> first;
    CFixed firstTime;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const std::optional<CFixed> t = findCrossingTime(path, {polygon, i});
        if (t && *t < kOne && (!first || *t < firstTime)) {
            first = i;
            firstTime = *t;
        }
    }
    return first;
}

bool isClockwise(std::span<const CVector2d> polygon) {
    CFixed doubleArea;
    for (int i = 0; i < std::ssize(polygon); ++i)
        doubleArea += polygon.front().getLineSide(CLineSegment2d(polygon, i));
    return doubleArea < kZero;
}

/// No single edge can tell: a free point lies to the left of the far side of an obstacle. The outline
/// counts as free.
bool isOnFreeSide(const CVector2d& point, std::span<const CVector2d> polygon) {
    for (int i = 0; i < std::ssize(polygon); ++i) {
        if (CFixed t; squaredDistance(point, {polygon, i}, t) == kZero)
            return true;
    }
    return (point.getWindingNumber(polygon) != 0) == isClockwise(polygon);
}

/// An edge that the circle overlaps, or is on the wrong side of.
struct Obstruction {
    CLineSegment2d edge;
    CVector2d closest;
    CFixed distance;
    bool isCentreBehind;
};

/// Edges without length are passed over, since they have no sides.
std::optional<Obstruction> findNearestObstruction(const CVector2d& centre, CFixed squaredRadius,
                                                  std::span<const CVector2d> polygon) {
    const bool isFree = isOnFreeSide(centre, polygon);
    std::optional<Obstruction> nearest;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const CLineSegment2d edge(polygon, i);
        const bool isBehind = !isFree && edge.classifyPoint(centre) != Placement::Right;
        CVector2d closest = centre;
        const bool overlaps = overlapsSegment(centre, squaredRadius, edge, closest);
        const CFixed distance = (closest - centre).length();
        if ((overlaps || isBehind) && (edge.end - edge.start).length() > kZero &&
            (!nearest || distance < nearest->distance))
            nearest = {edge, closest, distance, isBehind};
    }
    return nearest;
}

/// The centre, moved to a radius from the edge on its free side.
CVector2d pushClear(const CVector2d& centre, CFixed radius, const Obstruction& obstruction) {
    const auto& [edge, closest, distance, isCentreBehind] = obstruction;
    if (distance > kZero)
        return centre +
               (closest - centre) / distance * (isCentreBehind ? distance + radius : distance - radius);
    const CVector2d along = (edge.end - edge.start).normalized();
    return closest + CVector2d(along.y, -along.x) * radius;
}

template <typename Vector>
bool crossLines(const Vector& a, const Vector& b, const Vector& c, const Vector& d, CFixed& s, CFixed& t) {
    if constexpr (std::is_same_v<Vector, CVector2d>)
        return intersectLines(a, b, c, d, s, t);
    else
        return intersectLines3d(a, b, c, d, s, t);
}

/// `reach` is the distance between centre and segment at which the two touch.
template <typename Vector>
bool sweep(const Vector& a, const Vector& b, const Vector& centre, CFixed reach, const Vector& motion,
           CFixed& time) {
    CFixed alongSegment;
    CFixed arrival;
    const bool linesCross = crossLines(a, b, centre, centre + motion, alongSegment, arrival);
    const bool leavesLine = linesCross && arrival < kZero;
    if (linesCross && !leavesLine && alongSegment == kZero) {
        Vector closest = a;
        const CFixed distance = centre.distanceToSegment(a, b, closest);
        time = distance == kZero ? kZero : (distance - reach) * arrival / distance;
        return true;
    }
    // With the nearer end first, a circle that moves along the segment meets it there.
    const bool isANearer = (a - centre).lengthSquared() < (b - centre).lengthSquared();
    const auto approach = ClosestPair<Vector>::between(isANearer ? a : b, isANearer ? b : a, centre,
                                                       centre + motion * kMotionsAhead);
    // A circle that leaves the segment's line can still run into one of its ends.
    const bool isHit = approach.getSquaredGap() < reach * reach && approach.t > kZero;
    time = leavesLine && !isHit ? kZero : approach.t * kMotionsAhead;
    return isHit;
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
    const std::optional<CFixed> crossing = findCrossingTime({from, to}, segment);
    const std::optional<CFixed> grazing = findGrazingTime({from, to}, squaredRadius, segment);
    if (squaredAfter > squaredRadius && !crossing && !grazing)
        return false;

    // By the estimated time the circle may have left an end behind, or its centre be through the segment.
    t = (squaredBefore - squaredRadius) / (squaredBefore + squaredAfter);
    if (grazing && squaredDistance(from + (to - from) * t, segment, alongSegment) > squaredRadius)
        t = std::min(t, *grazing);
    t = std::min(t, crossing.value_or(kOne));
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
    const CFixed squaredRadius = radius * radius;
    std::array<int, kMostEdgesHit + kMostSlidePasses> edgesHit{};
    int hits = 0;
    for (int i = 0; i < std::ssize(polygon) && hits < kMostEdgesHit; ++i) {
        CFixed t;
        if (moveAgainstSegment(centre, squaredRadius, {polygon, i}, target, t, response, slideDirection))
            edgesHit[hits++] = i;
    }
    // A slide can carry the target through an edge that was tried before it changed, so the centre's new
    // path is tried against every edge again. Going back through an earlier edge than the last means being
    // caught in a corner, where the slide stops. Through the last one again is rounding, or a given
    // direction that leads out, and it is slid along once more.
    for (int pass = 1; response == Response::Slide && hits > 0 && pass <= kMostSlidePasses; ++pass) {
        const std::optional<int> crossed = findFirstEdgeCrossed({centre, target}, polygon);
        if (!crossed)
            break;
        const auto earlierEdges = std::span(edgesHit).first(hits - 1);
        const bool isCornered =
            pass == kMostSlidePasses || std::ranges::find(earlierEdges, *crossed) != earlierEdges.end();
        CFixed t;
        moveAgainstSegment(centre, squaredRadius, {polygon, *crossed}, target, t,
                           isCornered ? Response::Stop : Response::Slide, slideDirection);
        if (isCornered)
            break;
        edgesHit[hits++] = *crossed;
    }
    return hits > 0;
}

bool pushOutOfPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                      CVector2d& newCentre) {
    debugAssert(polygon.data() != nullptr);
    newCentre = centre;
    // Touching counts as overlapping at first. After a push it is what was wanted, so only less does.
    const CFixed clearance = radius - kPushRounding;
    const CFixed squaredAfterPush = clearance * clearance - CFixed::fromRaw(1);
    for (int pushes = 0; pushes < kMostPushes; ++pushes) {
        const std::optional<Obstruction> obstruction =
            findNearestObstruction(newCentre, pushes == 0 ? radius * radius : squaredAfterPush, polygon);
        if (!obstruction)
            return true;
        newCentre = pushClear(newCentre, radius, *obstruction);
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
