#include "CProgressWidget.h"

#include "CDrawUtil.h"

#include <algorithm>

namespace {

constexpr int kBorder = 1;
constexpr int kFullPercent = 100;

} // namespace

void CProgressWidget::setLength(int length) {
    m_length = length;
    requestLayout();
}

void CProgressWidget::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, kFullPercent);
    requestRedraw();
}

void CProgressWidget::layout() {
    setPreferredExtent(m_length > 0 ? m_length + 2 * kBorder : WIDGET_SIZE_FILL,
                       getThickness() + 2 * kBorder);
}

void CProgressWidget::draw() {
    drawBackground();
    const CRect size = barOfLength(m_length > 0 ? m_length : lengthOf(rect()) - 2 * kBorder);
    const CRect bar{kBorder + alignInSpan(rect().x, rect().getRight(), size.width, ALIGN_CENTRE),
                    kBorder + alignInSpan(rect().y, rect().getBottom(), size.height, ALIGN_CENTRE) -
                        getScrollOffset(),
                    size.width, size.height};
    const CRect inside = insetRect(bar, kBorder, kBorder);

    CDrawUtil::drawFrame(rect(), bar, getColours().focus, kBorder);
    fillClipped(inside, getColours().inner);
    fillClipped(sectionOf(inside, 0, lengthOf(inside) * m_percent / kFullPercent), getColours().secondary);
}
