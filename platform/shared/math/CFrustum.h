#pragma once

#include "CFixed.h"
#include "CPlane.h"
#include "CSphere.h"
#include "CVector3d.h"
#include "Geometry.h"

#include <array>
#include <memory>
#include <span>

/// A view volume: six planes that face inwards. They are on the heap; a volume that could not get them
/// is not valid, stays so, and like one not yet built has every sphere straddling, so nothing is culled.
class CFrustum {
public:
    /// The four sides come first, from the one through corners 3 and 0.
    static constexpr int kNearPlane = 4;
    static constexpr int kFarPlane = 5;
    static constexpr int kPlaneCount = 6;

    CFrustum();
    CFrustum(const CVector3d& eye, const CVector3d& corner0, const CVector3d& corner1,
             const CVector3d& corner2, const CVector3d& corner3, CFixed farFactor);
    /// From the eye and then the corners.
    CFrustum(std::span<const CVector3d, 5> points, CFixed farFactor);
    CFrustum(const CFrustum& other);
    CFrustum& operator=(const CFrustum& other) { return copyPlanes(other); }
    ~CFrustum() = default;

    bool isValid() const { return m_planes != nullptr; }
    const CPlane& getPlane(int index) const;

    CFrustum& copyPlanes(const CFrustum& other);

    /// The corners frame the near plane; for a view along z, their x and y run counter-clockwise. The far
    /// plane is `farFactor` times as far from the eye.
    CFrustum& build(const CVector3d& eye, const CVector3d& corner0, const CVector3d& corner1,
                    const CVector3d& corner2, const CVector3d& corner3, CFixed farFactor);

    /// Outside means behind one of the planes, so a sphere just off a corner may count as straddling.
    Placement classifySphere(const CSphere& sphere) const;

private:
    using Planes = std::array<CPlane, kPlaneCount>;

    const Planes& getPlanes() const;
    CFrustum& setPlanes(const Planes& planes);

    std::unique_ptr<Planes> m_planes;
};
