/*
 * Takes a strip of m_height over the full width and, in the Line style, fills all of it, shifted
 * by the scroll offset.
 */
#include "CSpacerWidget.h"

void CSpacerWidget::setHeight(int height) {
    m_height = height;
    requestLayout();
}

void CSpacerWidget::setLineStyle(Style style) {
    m_style = style;
    requestLayout();
}

void CSpacerWidget::layout() {
    setPreferredSize(WIDGET_SIZE_FILL, m_height);
}

void CSpacerWidget::draw() {
    drawBackground();
    if (m_style == Style::Line)
        fillClipped({rect().x, rect().y - getScrollOffset(), rect().width, m_height}, getColours().secondary);
}
