/*
 * Builds a spatial matrix from three columns, or from the upper left 3x3 of a 4x4 without its
 * translation and bottom row.
 */
#include "CMatrix3d.h"

#include "CMatrix4d.h"
#include "CMatrix4dh.h"

CMatrix3d::CMatrix3d(const CVector3d& column0, const CVector3d& column1, const CVector3d& column2,
                     int threshold)
    : CSpatialMatrix(joinColumns(std::array{column0, column1, column2}), threshold) {}

CMatrix3d::CMatrix3d(const CMatrix4d& source) : CMatrix3d(source.getElements(), source.getRepairSchedule()) {}

CMatrix3d::CMatrix3d(const CMatrix4dh& source)
    : CMatrix3d(source.getElements(), source.getRepairSchedule()) {}

CMatrix3d::CMatrix3d(const std::array<CFixed, 16>& source, const RepairSchedule& repair)
    : CMatrix3d({source[0], source[1], source[2]}, {source[4], source[5], source[6]},
                {source[8], source[9], source[10]}, 0) {
    // Set after construction, because a threshold alone would reset the count and could arm a
    // disarmed matrix.
    m_repair = repair;
}
