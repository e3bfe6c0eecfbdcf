/*
 * Builds a plane matrix from two columns; clearing it restarts the repair count.
 */
#include "CMatrix2d.h"

CMatrix2d::CMatrix2d(const CVector2d& column0, const CVector2d& column1, int threshold)
    : CMatrixBase(joinColumns(std::array{column0, column1}), threshold) {}

CMatrix2d& CMatrix2d::setZero() {
    m_elements = {};
    return restartCount();
}
