#include "CBarWidget.h"

#include "CWidgetContext.h"
#include "ICCore.h"

CBarWidget::CBarWidget(CWidgetContext& context, ClassId classId, bool horizontal)
    : CWidget(context, classId), m_thickness(getDefaultThickness()), m_horizontal(horizontal) {}

int CBarWidget::getDefaultThickness() const {
    return context().core().getPlatformValue();
}

void CBarWidget::setThickness(int thickness) {
    m_thickness = thickness;
    requestLayout();
}

void CBarWidget::setHorizontal(bool horizontal) {
    m_horizontal = horizontal;
    requestLayout();
}

void CBarWidget::setPreferredExtent(int length, int thickness) {
    if (m_horizontal)
        setPreferredSize(length, thickness);
    else
        setPreferredSize(thickness, length);
}

CRect CBarWidget::barOfLength(int length) const {
    return m_horizontal ? CRect{0, 0, length, m_thickness} : CRect{0, 0, m_thickness, length};
}

CRect CBarWidget::sectionOf(const CRect& track, int start, int length) const {
    return m_horizontal ? CRect{track.x + start, track.y, length, track.height}
                        : CRect{track.x, track.y + start, track.width, length};
}
