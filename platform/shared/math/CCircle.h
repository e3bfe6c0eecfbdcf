#pragma once

#include "CFixed.h"
#include "CLineSegment2d.h"
#include "CVector2d.h"
#include "CVector3d.h"
#include "Geometry.h"

#include <span>

/// A circle that moves among walls. Times are in units of the motion: 1 is all of it.
namespace CCircle {

/// What becomes of the rest of a move that hits a wall.
enum class Response { Stop, Slide };

/// Touching counts. The placement is On for an overlap, and otherwise the side that the centre is on.
bool overlapsSegment(const CVector2d& centre, CFixed squaredRadius, const CLineSegment2d& segment,
                     CVector2d& closest, Placement* placement = nullptr);

/// Whether the circle touches the segment on its way. The time is a cheap estimate: the circle may be short
/// of the segment then, or sunk into it, but its centre has not passed it.
bool findSegmentHitTime(const CVector2d& from, CFixed squaredRadius, const CVector2d& to,
                        const CLineSegment2d& segment, CFixed& t);

/// On a hit, corrects `target`. A slide follows the segment, unless a unit direction is given. A circle that
/// touches the segment at the start is held only by a motion that closes on it from the centre's side; one
/// that leaves it or runs along it goes on, as does any from a centre on the segment.
bool moveAgainstSegment(const CVector2d& centre, CFixed squaredRadius, const CLineSegment2d& segment,
                        CVector2d& target, CFixed& t, Response response,
                        const CVector2d* slideDirection = nullptr);

/// The same for the edges in turn, until two have been hit, those that the circle touches first. The free
/// side of every edge is its right: a circle that touches an edge is held only by a motion that closes on it
/// from there, even when rounding has left the centre on the edge or behind it, and such a centre goes no
/// further out. A slide that then runs through an edge slides along that one too, and when it is caught in a
/// corner it stops on its own path.
bool moveAgainstPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                        CVector2d& target, Response response, const CVector2d* slideDirection = nullptr);

/// Moves the circle clear of the edges, to their right: into a clockwise polygon, out of a
/// counter-clockwise one. False when it still finds no room after twenty pushes.
bool pushOutOfPolygon(const CVector2d& centre, CFixed radius, std::span<const CVector2d> polygon,
                      CVector2d& newCentre);

/// Whether the circle runs into the thick segment a-b within ten times its motion. The time is that of the
/// closest approach. A circle that heads straight for `a` hits however far off, and its time is that of
/// the contact.
bool sweepAgainstSegment(const CVector2d& a, const CVector2d& b, CFixed segmentRadius,
                         const CVector2d& centre, CFixed radius, const CVector2d& motionStart,
                         const CVector2d& motionEnd, CFixed& time);
bool sweepAgainstSegment3d(const CVector3d& a, const CVector3d& b, CFixed segmentRadius,
                           const CVector3d& centre, CFixed radius, const CVector3d& motionStart,
                           const CVector3d& motionEnd, CFixed& time);

} // namespace CCircle
