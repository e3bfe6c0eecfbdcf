/*
 * Builds and edits affine transforms, keeping the rotating block and the translation apart:
 * resetting the rotation spares the last column, and translating changes only that column's top
 * three elements and the armed flag.
 */
#include "CMatrix4dh.h"

#include "CMathFixed.h"

CMatrix4dh::CMatrix4dh(const AffineElements& elements, int threshold)
    : CSpatialMatrix(Elements{}, threshold) {
    // Twelve elements fill three rows: element 5 goes to row 2, column 1.
    for (int i = 0; i < std::ssize(elements); ++i)
        at(i % kBlockOrder, i / kBlockOrder) = elements[i];
    restoreBottomRow();
}

CMatrix4dh::CMatrix4dh(const CVector4d& column0, const CVector4d& column1, const CVector4d& column2,
                       const CVector4d& column3, int threshold)
    : CSpatialMatrix(joinColumns(std::array{column0, column1, column2, column3}), threshold) {}

CMatrix4dh& CMatrix4dh::setIdentityRotation() {
    // The loop also clears row 3, but only its first three columns.
    for (int row = 0; row <= kBlockOrder; ++row)
        setBlockRow(row, CVector3d::zero());
    for (int i = 0; i < kBlockOrder; ++i)
        at(i, i) = CMathFixed::kOne;
    return restartCount();
}

CVector3d CMatrix4dh::getTranslation() const {
    return {at(kX, kTranslationColumn), at(kY, kTranslationColumn), at(kZ, kTranslationColumn)};
}

CMatrix4dh& CMatrix4dh::translate(CFixed x, CFixed y, CFixed z) {
    at(kX, kTranslationColumn) += x;
    at(kY, kTranslationColumn) += y;
    at(kZ, kTranslationColumn) += z;
    m_repair.isArmed = false;
    return *this;
}
