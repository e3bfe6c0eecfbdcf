#pragma once

#include "CFixed.h"
#include "CPlane.h"
#include "CSphere.h"
#include "CTriangle3d.h"
#include "CVector3d.h"

#include <cstdint>
#include <span>

/// Triangles that share vertices, as a view of two arrays that must outlive it. A query reports the index of
/// the first triangle hit, and leaves `index` alone when there is none.
class CTriangleMesh {
public:
    static constexpr int kCorners = 3;

    CTriangleMesh() = default;
    /// Every three indices make a triangle.
    CTriangleMesh(std::span<const CVector3d> vertices, std::span<const int32_t> indices)
        : m_vertices(vertices), m_indices(indices) {}

    int getVertexCount() const { return static_cast<int>(m_vertices.size()); }
    int getTriangleCount() const { return static_cast<int>(m_indices.size() / kCorners); }

    const CVector3d& getVertex(int index) const;
    std::span<const int32_t, kCorners> getTriangle(int index) const;
    const CVector3d& getTriangleVertex(int index, int corner) const;

    bool findSphereHit(const CSphere& sphere, int& index) const;
    bool findSegmentHit(const CVector3d& start, const CVector3d& end, CFixed& t, int& index) const;
    bool findTriangleHit(const CTriangle3d& triangle, int& index) const;
    bool findPlaneHit(const CPlane& plane, int& index) const;

    /// The sweeps of CTriangle3d, for the triangle that is hit earliest. A sphere that heads away from the
    /// first vertex leaves `t` zero when it overlaps the mesh where it starts, and when it hits nothing.
    /// Both assert that there are vertices.
    bool sweepSphere(const CSphere& sphere, const CVector3d& motionStart, const CVector3d& motionEnd,
                     CFixed& t, int& index) const;
    bool sweepSphereBetween(const CSphere& sphere, const CVector3d& motionStart, const CVector3d& motionEnd,
                            CFixed& t, int& index) const;

private:
    using TriangleSweep = decltype(&CTriangle3d::sweepSphere);

    CTriangle3d getCorners(int index) const;
    template <typename Test>
    bool findFirst(int& index, Test isHit) const;
    /// From the first vertex, which does not rule out hitting the rest of the mesh.
    bool headsAway(const CSphere& sphere, const CVector3d& motion) const;
    bool findEarliest(TriangleSweep sweep, const CSphere& sphere, const CVector3d& motion, CFixed& t,
                      int& index) const;

    std::span<const CVector3d> m_vertices;
    std::span<const int32_t> m_indices;
};
