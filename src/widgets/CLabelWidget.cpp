#include "CLabelWidget.h"

#include "CFont.h"

void CLabelWidget::setFont(CFont* font) {
    m_font = font;
    requestLayout();
}

void CLabelWidget::setText(const char16_t* text) {
    m_text = text;
    requestLayout();
}

void CLabelWidget::layout() {
    if (m_font && m_text)
        setPreferredSize(m_font->getTextWidth(m_text), m_font->getHeight());
}

void CLabelWidget::draw() {
    drawBackground();
    if (isFocused())
        fillClipped(rect(), getColours().focus);
    if (m_font && m_text)
        drawText(*m_font, m_text, alignedX(getPreferredWidth()), alignedY(m_font->getHeight()));
}
