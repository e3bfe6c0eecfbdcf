/*
 * Builds the six planes of a view volume from an eye and the four corners of its window, then
 * sorts spheres against them. Reads go through getPlanes(), which falls back to a shared unset
 * array when the object has none of its own; writes go through setPlanes(), which then does
 * nothing. So building and classifying need no null test of their own.
 */
#include "CFrustum.h"

#include "CMathFixed.h"
#include "Debug.h"
#include "Memory.h"

namespace {

/// Every point lies on this plane.
constexpr CPlane kUnset(CVector3d::zero(), CMathFixed::kZero);
// One entry for each plane, since getPlanes() hands this out as a Planes.
constexpr std::array kUnsetPlanes{kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};

CVector3d midpoint(CVector3d a, const CVector3d& b) {
    return a.lerp(b, CMathFixed::kHalf);
}

/// Where the ray from the eye through a corner of the window meets the far plane.
CVector3d findFarCorner(const CVector3d& eye, const CVector3d& windowCentre, const CVector3d& corner,
                        CFixed farFactor) {
    const CVector3d ahead = windowCentre - eye;
    const CVector3d aside = corner - windowCentre;
    const CFixed depth = ahead.length();
    const CFixed halfDiagonal = aside.length();
    // The law of cosines; its last term is zero unless the window is off centre.
    const CFixed toCorner =
        CMathFixed::sqrt(depth * depth + halfDiagonal * halfDiagonal + ahead.dot(aside) * 2);
    // With a centred window 4 ahead of the eye and a half diagonal of 3, toCorner is 5; a
    // farFactor of 10 then goes 50 along the ray, which is 40 deep.
    return eye + (corner - eye).normalized() * (farFactor * toCorner);
}

} // namespace

CFrustum::CFrustum() : m_planes(tryMakeUnique<Planes>(kUnsetPlanes)) {}

CFrustum::CFrustum(const CVector3d& eye, const CVector3d& corner0, const CVector3d& corner1,
                   const CVector3d& corner2, const CVector3d& corner3, CFixed farFactor)
    : CFrustum() {
    build(eye, corner0, corner1, corner2, corner3, farFactor);
}

CFrustum::CFrustum(std::span<const CVector3d, 5> points, CFixed farFactor)
    : CFrustum(points[0], points[1], points[2], points[3], points[4], farFactor) {}

// Allocates for itself, so a copy of an invalid volume can be valid, with unset planes.
CFrustum::CFrustum(const CFrustum& other) : m_planes(tryMakeUnique<Planes>(other.getPlanes())) {}

const CPlane& CFrustum::getPlane(int index) const {
    debugAssert(index >= 0 && index < kPlaneCount);
    return getPlanes()[index];
}

CFrustum& CFrustum::copyPlanes(const CFrustum& other) {
    return setPlanes(other.getPlanes());
}

CFrustum& CFrustum::build(const CVector3d& eye, const CVector3d& corner0, const CVector3d& corner1,
                          const CVector3d& corner2, const CVector3d& corner3, CFixed farFactor) {
    const CPlane nearPlane = CPlane::through(corner0, corner1, corner3);
    const CVector3d windowCentre = midpoint(midpoint(corner0, corner3), midpoint(corner1, corner2));
    const CVector3d backwards = -nearPlane.normal;
    // Being parallel to the near plane, it needs just one far corner to fix its distance.
    const CPlane farPlane(backwards, backwards.dot(findFarCorner(eye, windowCentre, corner0, farFactor)));
    // The order must match kNearPlane and kFarPlane, with the sides before them.
    return setPlanes({CPlane::through(eye, corner3, corner0), CPlane::through(eye, corner0, corner1),
                      CPlane::through(eye, corner1, corner2), CPlane::through(eye, corner2, corner3),
                      nearPlane, farPlane});
}

Placement CFrustum::classifySphere(const CSphere& sphere) const {
    Placement overall = Placement::Inside;
    // The far and near planes reject the most, so they go first.
    for (int i = kFarPlane; i >= 0; --i) {
        // A sphere that crosses one plane may still lie wholly behind a later one, so straddling
        // does not end the loop.
        Placement placement{};
        if (sphere.classifyPlane(getPlane(i), placement))
            overall = Placement::Straddling;
        else if (placement == Placement::Behind)
            return Placement::Outside;
    }
    return overall;
}

const CFrustum::Planes& CFrustum::getPlanes() const {
    return m_planes ? *m_planes : kUnsetPlanes;
}

CFrustum& CFrustum::setPlanes(const Planes& planes) {
    if (m_planes)
        *m_planes = planes;
    return *this;
}
