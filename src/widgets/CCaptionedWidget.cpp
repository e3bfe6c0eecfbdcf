#include "CCaptionedWidget.h"

CCaptionedWidget::CCaptionedWidget(CWidgetContext& context, ClassId classId)
    : CWidget(context, classId), m_caption(context) {
    m_caption.setEmbedded(true);
    addChild(&m_caption, 0);
}

void CCaptionedWidget::setFocused(bool on) {
    CWidget::setFocused(on);
    m_caption.setFocused(on);
}

void CCaptionedWidget::setActive(bool on) {
    CWidget::setActive(on);
    m_caption.setActive(on);
}

int CCaptionedWidget::measureCaption(int leftInset, int rightInset) {
    m_caption.setColours(getColours());
    m_caption.setFocusable(isFocusable());
    m_caption.setNoBackgroundFill(hasNoBackgroundFill());
    m_caption.setRect(insetRect(rect(), leftInset, 0, rightInset, 0));
    return m_caption.getPreferredHeight();
}

void CCaptionedWidget::placeCaption(int y, int height) {
    const CRect measured = m_caption.getRect();
    m_caption.setRect(clipped({measured.x, y, measured.width, height}, rect()));
    m_caption.validateLayout();
}
