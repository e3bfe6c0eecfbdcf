#pragma once

#include "CFixed.h"
#include "CSpatialMatrix.h"
#include "CVector3d.h"

class CMatrix4d;
class CMatrix4dh;

/// A rotation and scale in space.
class CMatrix3d : public CSpatialMatrix<CMatrix3d, 3> {
public:
    using CSpatialMatrix::CSpatialMatrix;
    CMatrix3d(const CVector3d& column0, const CVector3d& column1, const CVector3d& column2, int threshold);

    /// From the block and the repair schedule of a larger matrix.
    explicit CMatrix3d(const CMatrix4d& source);
    explicit CMatrix3d(const CMatrix4dh& source);

    using CSpatialMatrix::transpose;

    /// Disarms the repair.
    CMatrix3d& scale(CFixed x, CFixed y, CFixed z) { return scaleColumns({x, y, z}); }

private:
    CMatrix3d(const std::array<CFixed, 16>& source, const RepairSchedule& repair);
};
