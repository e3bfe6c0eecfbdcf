/*
 * Shows a label for each soft key and keeps a touch region over it. Both layout and draw get a
 * label's place from labelRect, so the area that takes a tap matches what is seen.
 */
#include "CSoftkeyWidget.h"

#include "CFont.h"
#include "CImage.h"
#include "CWidgetContext.h"

#include <algorithm>

namespace {

bool isOnRight(Corner corner) {
    return corner == Corner::TopRight || corner == Corner::BottomRight;
}

bool isAtBottom(Corner corner) {
    return corner == Corner::BottomLeft || corner == Corner::BottomRight;
}

// Goes from bottom left to bottom right, top right, top left and back to bottom left.
Corner nextAnticlockwise(Corner corner) {
    if (isAtBottom(corner))
        return isOnRight(corner) ? Corner::TopRight : Corner::BottomRight;
    return isOnRight(corner) ? Corner::TopLeft : Corner::BottomLeft;
}

} // namespace

CSoftkeyWidget::CSoftkeyWidget(CWidgetContext& context) : CWidget(context, kClassId) {
    addTouchZones();
}

void CSoftkeyWidget::addTouchZones() {
    // The two regions are made together, so the left one stands for both.
    if (m_left.touchRegion)
        return;
    m_left.touchRegion = context().addTouchRegion(TOUCH_KEY, KEY_SOFT_LEFT);
    m_right.touchRegion = context().addTouchRegion(TOUCH_KEY, KEY_SOFT_RIGHT);
}

CRect CSoftkeyWidget::labelRect(const Side& side) const {
    if (!side.hasLabel())
        return {};
    const int width = side.image ? side.image->getWidth() : side.font->getTextWidth(side.text);
    const int height = side.image ? side.image->getHeight() : side.font->getHeight();
    // The label is pushed into its corner: with a right edge at 240, a label 50 wide on the right
    // starts at 190.
    return {isOnRight(side.corner) ? rect().getRight() - width : rect().x,
            isAtBottom(side.corner) ? rect().getBottom() - height : rect().y, width, height};
}

void CSoftkeyWidget::layout() {
    debugAssert(m_right.corner == nextAnticlockwise(m_left.corner));
    const CRect left = labelRect(m_left);
    const CRect right = labelRect(m_right);
    placeTouchRegion(m_left.touchRegion, left);
    placeTouchRegion(m_right.touchRegion, right);

    // Labels on the same top or bottom edge form a row as high as the taller one; otherwise they
    // form a column as wide as the wider one. A side without a label adds nothing.
    if (isAtBottom(m_left.corner) == isAtBottom(m_right.corner))
        setPreferredSize(WIDGET_SIZE_FILL, std::max(left.height, right.height));
    else
        setPreferredSize(std::max(left.width, right.width), WIDGET_SIZE_FILL);
}

void CSoftkeyWidget::draw() {
    drawLabel(m_left);
    drawLabel(m_right);
}

void CSoftkeyWidget::drawLabel(const Side& side) const {
    if (!side.hasLabel())
        return;
    const CRect label = labelRect(side);
    // Only the label's own box is filled, so the space between the labels is left as it was.
    if (!hasNoBackgroundFill())
        fillClipped(label, getColours().primary);
    if (side.image)
        side.image->drawWhole(rect(), label.x, label.y);
    else
        drawText(*side.font, side.text, rect(), label.x, label.y, getColours().primary);
}
