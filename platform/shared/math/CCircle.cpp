#include "CCircle.h"

#include "CMathFixed.h"
#include "Debug.h"
#include "Segments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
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

// Exact signs. A rounded product can turn a right angle, or a point on a line, either way, and near a wall
// that decides whether a circle is held by it and on which side of it the centre is.

int64_t exactDot(const CVector2d& a, const CVector2d& b) {
    return int64_t{a.x.getRaw()} * b.x.getRaw() + int64_t{a.y.getRaw()} * b.y.getRaw();
}

/// Positive when `b` points to the left of `a`.
int64_t exactCross(const CVector2d& a, const CVector2d& b) {
    return int64_t{a.x.getRaw()} * b.y.getRaw() - int64_t{a.y.getRaw()} * b.x.getRaw();
}

/// Positive to the left of the line and negative to its right.
int64_t exactSide(const CLineSegment2d& line, const CVector2d& point) {
    return exactCross(line.end - line.start, point - line.start);
}

Placement exactPlacement(const CLineSegment2d& line, const CVector2d& point) {
    const int64_t side = exactSide(line, point);
    return side < 0 ? Placement::Right : side > 0 ? Placement::Left : Placement::On;
}

/// Whether the point's foot on the segment's line lies between its ends.
bool isAlongside(const CVector2d& point, const CLineSegment2d& segment) {
    const CVector2d along = segment.end - segment.start;
    return exactDot(point - segment.start, along) > 0 && exactDot(point - segment.end, along) < 0;
}

/// Whether the motion goes at all against `away`: one that runs along a wall is not taken for one into it.
bool isClosing(const CVector2d& motion, const CVector2d& away) {
    return exactDot(motion, away) < 0;
}

/// The way out of a contact with the segment, to `side` of it: from an end that the centre lies beyond on
/// that side, and otherwise across the segment, since near it a closest point is too coarse to tell a way.
/// A segment without length is a point.
CVector2d awayFrom(const CLineSegment2d& segment, const CVector2d& centre, Placement side) {
    const CVector2d along = segment.end - segment.start;
    if (along == CVector2d::zero())
        return centre - segment.start;
    if (side != Placement::On && exactPlacement(segment, centre) == side) {
        if (exactDot(centre - segment.start, along) <= 0)
            return centre - segment.start;
        if (exactDot(centre - segment.end, along) >= 0)
            return centre - segment.end;
    }
    const CVector2d right(along.y, -along.x);
    return side == Placement::Right ? right : side == Placement::Left ? -right : CVector2d::zero();
}

/// As `moveAgainstSegment`. A hit at once is a contact at the start, which holds only a motion that closes
/// on the segment from the side that the circle keeps to: one that leaves the contact, or runs along it,
/// goes on. Without a side, a contact holds whatever the motion.
bool moveAgainst(const CVector2d& centre, CFixed squaredRadius, const CLineSegment2d& segment,
                 std::optional<Placement> keptSide, CVector2d& target, CFixed& t, Response response,
                 const CVector2d* slideDirection) {
    if (!findSegmentHitTime(centre, squaredRadius, target, segment, t) ||
        (t == kZero && keptSide && !isClosing(target - centre, awayFrom(segment, centre, *keptSide))))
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

/// The share of the way from a side `from` to the opposite side `to` at which the side is 0. Far out of the
/// range that squares fit in, both are halved until the product fits as well.
CFixed shareBefore(int64_t from, int64_t to) {
    constexpr int64_t kMostScaled = int64_t{1} << 50;
    while (std::max(std::abs(from), std::abs(to)) > kMostScaled) {
        from /= 2;
        to /= 2;
    }
    return CFixed::fromRaw(from * CFixed::kRawOne / (from - to));
}

/// When the path goes from one side of the segment to the other between its ends, and not just to it.
std::optional<CFixed> findThroughTime(const CLineSegment2d& path, const CLineSegment2d& segment) {
    const int64_t from = exactSide(segment, path.start);
    const int64_t to = exactSide(segment, path.end);
    const int64_t first = exactSide(path, segment.start);
    const int64_t second = exactSide(path, segment.end);
    if ((from < 0) == (to < 0) || from == 0 || to == 0 || (first < 0 && second < 0) ||
        (first > 0 && second > 0))
        return std::nullopt;
    return shareBefore(from, to);
}

/// Where a path first goes through an edge, whichever way.
struct Exit {
    int edge;
    CFixed time;
};

std::optional<Exit> findExit(const CLineSegment2d& path, std::span<const CVector2d> polygon) {
    std::optional<Exit> first;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const std::optional<CFixed> t = findThroughTime(path, {polygon, i});
        if (t && (!first || *t < first->time))
            first = Exit{i, *t};
    }
    return first;
}

/// Whether the point lies beyond the ends of both edges at a corner that turns to the right, which is the
/// outside of that corner, though neither edge's side tells it.
bool isBeyondCorner(const CVector2d& point, const CLineSegment2d& before, const CLineSegment2d& after) {
    const CVector2d in = before.end - before.start;
    const CVector2d out = after.end - after.start;
    return exactCross(in, out) < 0 && exactDot(point - after.start, in) > 0 &&
           exactDot(point - after.start, out) < 0;
}

/// What the centre's path does at an edge that the circle touches at the start. A contact that the path does
/// not close on lets it go. One that it closes on from on the edge's line or behind it, where rounding can
/// have left the centre, it goes through at once by going deeper; but along the edge that the target was
/// last slid alongside from the start only rounding strays, and that is not gone through.
std::optional<CFixed> findTimeFromContact(const CLineSegment2d& path, const CLineSegment2d& edge,
                                          bool isSlidAlong) {
    if ((isSlidAlong && isAlongside(path.end, edge)) ||
        !isClosing(path.end - path.start, awayFrom(edge, path.start, Placement::Right)))
        return std::nullopt;
    if (exactSide(edge, path.start) < 0)
        return findThroughTime(path, edge);
    return exactSide(edge, path.end) > 0 ? std::optional(kZero) : std::nullopt;
}

/// A centre behind an edge can pass an end of it outside the corner there, and so go through the corner's
/// other edge without crossing it.
std::optional<int> findCornerPassed(const CLineSegment2d& path, std::span<const CVector2d> polygon,
                                    int behind) {
    const int count = static_cast<int>(std::ssize(polygon));
    for (const int before : {(behind + count - 1) % count, behind}) {
        const int after = (before + 1) % count;
        const CLineSegment2d in(polygon, before);
        const CLineSegment2d out(polygon, after);
        if (isBeyondCorner(path.end, in, out) && !isBeyondCorner(path.start, in, out))
            return before == behind ? after : before;
    }
    return std::nullopt;
}

/// The edge that the centre's path goes through first, if any; a path that ends on an edge has not gone
/// through.
std::optional<int> findFirstEdgeCrossed(const CLineSegment2d& path, CFixed squaredRadius,
                                        std::span<const CVector2d> polygon, std::optional<int> slidAlong) {
    std::optional<int> first;
    CFixed firstTime;
    std::optional<int> behind;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const CLineSegment2d edge(polygon, i);
        CVector2d closest = path.start;
        const bool isTouching = overlapsSegment(path.start, squaredRadius, edge, closest);
        if (isTouching && exactSide(edge, path.start) >= 0 && isAlongside(path.start, edge))
            behind = i;
        const std::optional<CFixed> t =
            isTouching ? findTimeFromContact(path, edge, i == slidAlong) : findThroughTime(path, edge);
        if (t && (!first || *t < firstTime)) {
            first = i;
            firstTime = *t;
        }
    }
    return first || !behind ? first : findCornerPassed(path, polygon, *behind);
}

/// A move against the edges of a polygon, whose free side is the right of every edge.
struct PolygonMove {
    const CVector2d& centre;
    CFixed squaredRadius;
    std::span<const CVector2d> polygon;
    CVector2d& target;
    const CVector2d* slideDirection;
    std::array<int, kMostEdgesHit + kMostSlidePasses> edgesHit{};
    int hits = 0;
    /// Where the slide that the target now ends met its wall.
    CVector2d slidFrom = centre;

    /// Where the circle met the edge, when it did.
    std::optional<CVector2d> meet(const CVector2d& from, int edge, Response response,
                                  std::optional<Placement> keptSide = Placement::Right) {
        const CVector2d motion = target - from;
        CFixed t;
        if (!moveAgainst(from, squaredRadius, {polygon, edge}, keptSide, target, t, response, slideDirection))
            return std::nullopt;
        return from + motion * t;
    }

    /// The edges from the first up, until two have been hit. The walls that the circle touches already are
    /// met before any other.
    void meetEdges(Response response) {
        for (const bool isTouching : {true, false}) {
            for (int i = 0; i < std::ssize(polygon) && hits < kMostEdgesHit; ++i) {
                CVector2d closest = centre;
                if (overlapsSegment(centre, squaredRadius, {polygon, i}, closest) != isTouching)
                    continue;
                if (const std::optional<CVector2d> contact = meet(centre, i, response)) {
                    edgesHit[hits++] = i;
                    slidFrom = *contact;
                }
            }
        }
    }

    /// A slide can carry the target through an edge that was tried before it changed, so the centre's new
    /// path is tried against every edge again. Going back through an earlier edge than the last means being
    /// caught in a corner. Through the last one again is rounding, or a given direction that leads out, and
    /// it is slid along once more.
    void slideOn() {
        for (int pass = 1; hits > 0 && pass <= kMostSlidePasses; ++pass) {
            const bool isSlidAlongFromStart = slidFrom == centre && !slideDirection;
            const std::optional<int> crossed =
                findFirstEdgeCrossed({centre, target}, squaredRadius, polygon,
                                     isSlidAlongFromStart ? std::optional(edgesHit[hits - 1]) : std::nullopt);
            if (!crossed)
                return;
            const auto earlierEdges = std::span(edgesHit).first(hits - 1);
            if (pass == kMostSlidePasses || std::ranges::find(earlierEdges, *crossed) != earlierEdges.end()) {
                stopInCorner(*crossed);
                return;
            }
            if (const std::optional<CVector2d> contact = meet(centre, *crossed, Response::Slide))
                slidFrom = *contact;
            edgesHit[hits++] = *crossed;
        }
    }

    /// Stops on the path that the slide took, from where it met its wall, at the first edge that this path
    /// goes through, whatever a contact there would let go; that need not be the edge that the centre's
    /// straight path goes through. A slide that starts on an edge's line goes through it as a centre that
    /// rounding left there does, and one that goes through none stops on the centre's path. The straight
    /// path to where the slide met its wall can itself have gone round a corner, and the slide is then taken
    /// from where that path left the polygon.
    void stopInCorner(int crossed) {
        CVector2d from = slidFrom;
        if (const std::optional<Exit> exit = findExit({centre, slidFrom}, polygon))
            from = centre + (slidFrom - centre) * exit->time;
        std::optional<int> through;
        if (const std::optional<Exit> exit = findExit({from, target}, polygon))
            through = exit->edge;
        else
            through = findFirstEdgeCrossed({from, target}, squaredRadius, polygon, std::nullopt);
        meet(through ? from : centre, through.value_or(crossed), Response::Stop, std::nullopt);
    }
};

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
    return moveAgainst(centre, squaredRadius, segment, exactPlacement(segment, centre), target, t, response,
                       slideDirection);
}

bool moveAgainstPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                        CVector2d& target, Response response, const CVector2d* slideDirection) {
    PolygonMove move{centre, radius * radius, polygon, target, slideDirection};
    move.meetEdges(response);
    if (response == Response::Slide)
        move.slideOn();
    return move.hits > 0;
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
