/*
 * Answers collision queries on an indexed triangle mesh by assembling triangles from their vertex
 * indices and passing them to the tests of CTriangle3d. The find queries share findFirst, which
 * stops at the lowest-indexed triangle that passes, even if another is nearer. The sweeps share
 * findEarliest, which compares hit times instead, and headsAway decides whether they need extra
 * handling for a sphere that moves off.
 */
#include "CTriangleMesh.h"

#include "CMathFixed.h"
#include "Debug.h"

#include <algorithm>

using CMathFixed::kZero;

const CVector3d& CTriangleMesh::getVertex(int index) const {
    debugAssert(index >= 0 && index < getVertexCount());
    return m_vertices[index];
}

std::span<const int32_t, CTriangleMesh::kCorners> CTriangleMesh::getTriangle(int index) const {
    debugAssert(index >= 0 && index < getTriangleCount());
    // The index is widened before the multiplication, so the offset is not limited to the range of
    // int. Triangle 2 takes the indices at 6, 7 and 8.
    return m_indices.subspan(static_cast<size_t>(index) * kCorners).first<kCorners>();
}

const CVector3d& CTriangleMesh::getTriangleVertex(int index, int corner) const {
    debugAssert(corner >= 0 && corner < kCorners);
    return getVertex(getTriangle(index)[corner]);
}

CTriangle3d CTriangleMesh::getCorners(int index) const {
    return {getTriangleVertex(index, 0), getTriangleVertex(index, 1), getTriangleVertex(index, 2)};
}

template <typename Test>
bool CTriangleMesh::findFirst(int& index, Test isHit) const {
    for (int i = 0; i < getTriangleCount(); ++i) {
        if (isHit(getCorners(i))) {
            index = i;
            return true;
        }
    }
    return false;
}

bool CTriangleMesh::findSphereHit(const CSphere& sphere, int& index) const {
    return findFirst(index, [&](const CTriangle3d& own) { return own.overlapsSphere(sphere); });
}

bool CTriangleMesh::findSegmentHit(const CVector3d& start, const CVector3d& end, CFixed& t,
                                   int& index) const {
    return findFirst(index, [&](const CTriangle3d& own) { return own.intersectSegment(start, end, t); });
}

bool CTriangleMesh::findTriangleHit(const CTriangle3d& triangle, int& index) const {
    return findFirst(index, [&](const CTriangle3d& own) { return own.intersectsTriangle(triangle); });
}

bool CTriangleMesh::findPlaneHit(const CPlane& plane, int& index) const {
    return findFirst(index, [&](const CTriangle3d& own) { return own.classifyPlane(plane); });
}

bool CTriangleMesh::sweepSphere(const CSphere& sphere, const CVector3d& motionStart,
                                const CVector3d& motionEnd, CFixed& t, int& index) const {
    const CVector3d motion = motionEnd - motionStart;
    if (!headsAway(sphere, motion))
        return findEarliest(&CTriangle3d::sweepSphere, sphere, motion, t, index);

    // A sphere that overlaps at the start is reported at time zero, with `index` naming the
    // overlapped triangle, and no sweep is made.
    const bool startsOnMesh = findSphereHit(sphere, index);
    if (!startsOnMesh && findEarliest(&CTriangle3d::sweepSphere, sphere, motion, t, index))
        return true;
    t = kZero;
    return startsOnMesh;
}

bool CTriangleMesh::sweepSphereBetween(const CSphere& sphere, const CVector3d& motionStart,
                                       const CVector3d& motionEnd, CFixed& t, int& index) const {
    const CVector3d motion = motionEnd - motionStart;
    if (!headsAway(sphere, motion))
        return findEarliest(&CTriangle3d::sweepSphereBetween, sphere, motion, t, index);

    // Where the centre goes through the mesh, the surface has touched it by then.
    t = std::max(t, kZero);
    CFixed alongPath = CMathFixed::kOne;
    // The centre's path is cut at the incoming limit `t`, so a crossing is a fraction of that
    // shorter path: with a limit of 0.8 and a crossing halfway, `t` becomes 0.4.
    const bool goesThrough = findSegmentHit(sphere.centre, sphere.centre + motion * t, alongPath, index);
    t *= alongPath;
    // When this search finds nothing, `t` and `index` still describe the crossing found above,
    // which then counts as the hit.
    if (findEarliest(&CTriangle3d::sweepSphereBetween, sphere, motion, t, index) || goesThrough)
        return true;
    t = kZero;
    return false;
}

bool CTriangleMesh::headsAway(const CSphere& sphere, const CVector3d& motion) const {
    return motion.dot(getVertex(0) - sphere.centre) < kZero;
}

bool CTriangleMesh::findEarliest(TriangleSweep sweep, const CSphere& sphere, const CVector3d& motion,
                                 CFixed& t, int& index) const {
    t = std::max(t, kZero);
    const CFixed limit = t;
    bool isHit = false;
    // No time comes before zero, so a hit there ends the search.
    for (int i = 0; i < getTriangleCount() && (!isHit || t > kZero); ++i) {
        // Each triangle starts from the full limit, and only a strictly smaller time replaces the
        // best, so ties keep the lower index: 0.6, 0.4, 0.4 selects triangle 1.
        CFixed time = limit;
        if ((getCorners(i).*sweep)(sphere, CVector3d::zero(), motion, time) && (!isHit || time < t)) {
            isHit = true;
            index = i;
            t = time;
        }
    }
    return isHit;
}
