#include "CImageWidget.h"

#include "CDrawUtil.h"
#include "CImage.h"

void CImageWidget::setImage(const CImage* image) {
    m_image = image;
    requestLayout();
}

void CImageWidget::setSourceRect(const CRect& source) {
    m_source = source;
    requestLayout();
}

CRect CImageWidget::sourceRect() const {
    return m_source.value_or(CRect{0, 0, m_image->getWidth(), m_image->getHeight()});
}

void CImageWidget::layout() {
    if (m_image)
        setPreferredSize(sourceRect().width, sourceRect().height);
}

void CImageWidget::draw() {
    drawBackground();
    if (!m_image)
        return;
    const CRect source = sourceRect();
    const int x = alignedX(source.width);
    const int y = alignedY(source.height);
    m_image->draw(rect(), x, y, source.width, source.height, source.x, source.y);
    if (isFocused())
        CDrawUtil::drawFrame(rect(), {x, y, m_image->getWidth(), m_image->getHeight()}, getColours().focus,
                             1);
}
