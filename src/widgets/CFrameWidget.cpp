#include "CFrameWidget.h"

#include "CDrawUtil.h"
#include "CImage.h"
#include "WidgetImages.h"

namespace {

int sizeAround(int contentSize, int borderSize, bool growsToContent) {
    debugAssert(contentSize > 0 || contentSize == WIDGET_SIZE_FILL);
    return contentSize > 0 && growsToContent ? contentSize + borderSize : WIDGET_SIZE_FILL;
}

} // namespace

void CFrameWidget::setBorderImage(Piece piece, const CImage* image) {
    m_border[static_cast<size_t>(piece)] = image;
    requestLayout();
}

void CFrameWidget::setContent(CWidget* content) {
    removeChild(getContent());
    addChild(content, 0);
    requestLayout();
}

int CFrameWidget::width(Piece piece) const {
    return widthOf(getBorderImage(piece));
}

int CFrameWidget::height(Piece piece) const {
    return heightOf(getBorderImage(piece));
}

void CFrameWidget::layout() {
    const int left = width(Piece::Left) + getHorizontalMargin();
    const int right = width(Piece::Right) + getHorizontalMargin();
    const int top = height(Piece::Top) + getVerticalMargin();
    const int bottom = height(Piece::Bottom) + getVerticalMargin();

    CWidget* content = getContent();
    if (!content) {
        setPreferredSize(left + right, top + bottom);
        return;
    }
    content->setRect(insetRect(rect(), left, top, right, bottom));
    setPreferredSize(sizeAround(content->getPreferredWidth(), left + right, growsToContentWidth()),
                     sizeAround(content->getPreferredHeight(), top + bottom, growsToContentHeight()));
    moveFocus(FocusDirection::Forward);
}

void CFrameWidget::draw() {
    drawBackground();
    if (CWidget* content = getContent())
        content->repaint();
    drawEdges();
    drawCorners();
}

void CFrameWidget::drawEdges() const {
    using enum Piece;
    const CRect& frame = rect();
    const auto tile = [&](Piece edge, int x0, int y0, int x1, int y1) {
        CDrawUtil::tileImage(frame, getBorderImage(edge), x0, y0, x1, y1);
    };
    tile(Top, frame.x + width(TopLeft), frame.y, frame.getRight() - width(TopRight), frame.y + height(Top));
    tile(Bottom, frame.x + width(BottomLeft), frame.getBottom() - height(Bottom),
         frame.getRight() - width(BottomRight), frame.getBottom());
    tile(Left, frame.x, frame.y + height(TopLeft), frame.x + width(Left),
         frame.getBottom() - height(BottomLeft));
    tile(Right, frame.getRight() - width(Right), frame.y + height(TopRight), frame.getRight(),
         frame.getBottom() - height(BottomRight));
}

void CFrameWidget::drawCorners() const {
    using enum Piece;
    const CRect& frame = rect();
    const auto place = [&](Piece corner, int x, int y) { drawImage(getBorderImage(corner), frame, x, y); };
    place(TopLeft, frame.x, frame.y);
    place(TopRight, frame.getRight() - width(TopRight), frame.y);
    place(BottomLeft, frame.x, frame.getBottom() - height(BottomLeft));
    place(BottomRight, frame.getRight() - width(BottomRight), frame.getBottom() - height(BottomRight));
}
