/*
 * Turns plane vectors, measures their headings in degrees and tells on which side of a line a
 * point lies. signedAngleTo builds on heading, and getWindingNumber on getLineSide.
 */
#include "CVector2d.h"

#include "CLineSegment2d.h"
#include "CMathFixed.h"
#include "CMatrix2d.h"
#include "Geometry.h"

using CMathFixed::kDegrees180;
using CMathFixed::kDegrees360;
using CMathFixed::kZero;

CVector2d& CVector2d::rotate(CFixed angle) {
    // With y passed first the turn is counter-clockwise: 90 degrees takes (1, 0) to (0, 1).
    PlaneTurn(angle).apply(y, x);
    return *this;
}

CVector2d& CVector2d::multiplyByMatrix2d(const CMatrix2d& matrix) {
    return setMatrix2dProduct(matrix, *this);
}

CVector2d& CVector2d::setMatrix2dProduct(const CMatrix2d& matrix, const CVector2d& vector) {
    return *this = matrix.applyBlock(vector);
}

CFixed CVector2d::heading() const {
    const CFixed fromXAxis = CMathFixed::acos(limitToUnit(normalized().x));
    // The arc cosine cannot tell y from -y, so the lower half is mirrored: (0, -1) gives 90, then
    // 270. An angle rounded to zero stays zero, which keeps 360 out of the range.
    return y < kZero && fromXAxis != kZero ? kDegrees360 - fromXAxis : fromXAxis;
}

CFixed CVector2d::signedAngleTo(const CVector2d& other) const {
    // From heading 350 to heading 10 the difference is -340, which wraps to 20.
    const CFixed turn = other.heading() - heading();
    if (turn <= -kDegrees180)
        return turn + kDegrees360;
    return turn >= kDegrees180 ? turn - kDegrees360 : turn;
}

CFixed CVector2d::distanceToSegment(const CLineSegment2d& segment, CVector2d& closest) const {
    return distanceToSegment(segment.start, segment.end, closest);
}

CFixed CVector2d::getLineSide(const CVector2d& a, const CVector2d& b) const {
    return crossProduct(b - a, *this - a);
}

CFixed CVector2d::getLineSide(const CLineSegment2d& line) const {
    return getLineSide(line.start, line.end);
}

int CVector2d::getWindingNumber(std::span<const CVector2d> polygon) const {
    int winding = 0;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        const CLineSegment2d edge(polygon, i);
        const CFixed side = getLineSide(edge);
        // An edge holds its lower end but not its upper one, so a climb through a vertex level
        // with the point counts once, and a horizontal edge never counts.
        if (edge.start.y > y && edge.end.y <= y && side <= kZero)
            --winding;
        else if (edge.start.y <= y && edge.end.y > y && side >= kZero)
            ++winding;
    }
    return winding;
}
