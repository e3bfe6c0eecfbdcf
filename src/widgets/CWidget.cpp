/*
 * Keeps the widget tree and decides when a widget is laid out and drawn. A request sets a flag and
 * climbs through each parent's handleEvent; validateLayout and paint later do the work and clear
 * the flag. While they run, an in-progress flag stops requests from the widget itself and from
 * below, so placing or drawing children does not mark the tree again. Paint validates the layout
 * first, because drawing relies on the rectangles that layout sets.
 */
#include "CWidget.h"

#include "CDrawUtil.h"
#include "CFont.h"
#include "CImage.h"
#include "CWidgetContext.h"
#include "ICCore.h"

#include <utility>

namespace {

CWidget* widgetOf(const CLinkListNode<CWidget>* node) {
    return node ? node->getData() : nullptr;
}

} // namespace

// A new widget starts with both request flags set, so its first paint lays it out without being
// asked.
CWidget::CWidget(CWidgetContext& context, ClassId classId)
    : CClass(classId), m_context(context), m_handle(context.issueHandle()) {}

CWidget::~CWidget() {
    // Each release unlinks the first child, which is what ends the loop. Embedded children are let
    // go too, but not deleted.
    while (CWidget* child = getFirstChild())
        releaseChild(*child);
    if (m_parent)
        m_parent->unlinkChild(*this);
}

bool CWidget::handleEvent(WidgetEvent type, int a, intptr_t b) {
    switch (type) {
    case WIDGET_EVENT_LAYOUT:
        return requestLayout();
    case WIDGET_EVENT_REDRAW:
        return requestRedraw();
    case WIDGET_EVENT_SCROLL:
        return requestScroll(a, static_cast<int>(b));
    case WIDGET_EVENT_ACCEPT:
        forward(type, EVENT_ACCEPT, a, b);
        break;
    case WIDGET_EVENT_BACK:
        forward(type, EVENT_BACK, a, b);
        break;
    case WIDGET_EVENT_VALUE_CHANGED:
        forward(type, EVENT_VALUE_CHANGED, a, b);
        break;
    }
    return false;
}

// The root posts only the low 16 bits of a, so an index of -1 arrives as 65535.
void CWidget::forward(WidgetEvent type, EventId atRoot, int a, intptr_t b) {
    if (m_parent)
        propagate(type, Towards::Parent, a, b);
    else
        postToApp(atRoot, static_cast<uint16_t>(a), b);
}

// Starts at the widget's own handleEvent, so an override there sees the event before the parent
// does.
void CWidget::report(WidgetEvent type, int keyOrIndex, const CWidget* concerned) {
    handleEvent(type, keyOrIndex, concerned ? concerned->getHandle() : kNoWidget);
}

void CWidget::postToApp(EventId id, uint16_t p1, intptr_t p2) {
    m_context.core().postEvent(id, p1, p2);
}

void CWidget::propagate(WidgetEvent type, Towards towards, int a, intptr_t b) {
    if (towards == Towards::Children) {
        for (CWidget& child : children())
            child.handleEvent(type, a, b);
    } else if (m_parent) {
        m_parent->handleEvent(type, a, b);
    }
}

// A flag that is already set does not stop the climb, since an ancestor may have cleared its own
// in the meantime.
bool CWidget::requestLayout() {
    if (has(WIDGET_STATE_IN_LAYOUT))
        return false;
    set(WIDGET_STATE_NEEDS_LAYOUT, true);
    propagate(WIDGET_EVENT_LAYOUT, Towards::Parent, 0, 0);
    return true;
}

bool CWidget::requestRedraw() {
    if (has(WIDGET_STATE_IN_DRAW))
        return false;
    set(WIDGET_STATE_NEEDS_REDRAW, true);
    propagate(WIDGET_EVENT_REDRAW, Towards::Parent, 0, 0);
    return true;
}

// Only passes the request on. If no override takes it up, it ends at the root without effect, yet
// the answer is still true.
bool CWidget::requestScroll(int direction, int amount) {
    propagate(WIDGET_EVENT_SCROLL, Towards::Parent, static_cast<uint16_t>(direction), amount);
    return true;
}

bool CWidget::validateLayout() {
    if (!needsLayout() || has(WIDGET_STATE_IN_LAYOUT))
        return false;
    set(WIDGET_STATE_IN_LAYOUT, true);
    // A getter called on this widget from within its own layout does not start another one, and
    // sees these zeros until layout sets a size.
    setPreferredSize(0, 0);
    layout();
    set(WIDGET_STATE_NEEDS_LAYOUT, false);
    set(WIDGET_STATE_IN_LAYOUT, false);
    // Must follow the clearing of the flags. The request climbs to the root, so that a paint from
    // there finds its way back to this widget.
    requestRedraw();
    return true;
}

// A hidden, disabled or empty widget is still laid out, and keeps its redraw flag for a later
// paint. The callbacks run while the in-draw flag is set, so they may change colours without
// causing another draw.
bool CWidget::paint() {
    validateLayout();
    if (!isVisibleAndEnabled() || !needsRedraw() || m_rect.isEmpty())
        return false;
    set(WIDGET_STATE_IN_DRAW, true);
    if (m_preDraw)
        m_preDraw(*this);
    draw();
    if (m_postDraw)
        m_postDraw(*this);
    set(WIDGET_STATE_IN_DRAW, false);
    set(WIDGET_STATE_NEEDS_REDRAW, false);
    return true;
}

bool CWidget::repaint() {
    requestRedraw();
    return paint();
}

int CWidget::getPreferredWidth() {
    validateLayout();
    return m_preferredWidth;
}

// May be negative, as WIDGET_SIZE_FILL is, so test it before adding it up.
int CWidget::getPreferredHeight() {
    validateLayout();
    return m_preferredHeight;
}

void CWidget::setPreferredSize(int width, int height) {
    m_preferredWidth = width;
    m_preferredHeight = height;
}

const CRect& CWidget::getRect() {
    validateLayout();
    return m_rect;
}

// Asks for layout even when the rectangle is unchanged.
void CWidget::setRect(const CRect& rect) {
    m_rect = rect;
    requestLayout();
}

void CWidget::setHorizontalAlignment(Alignment alignment) {
    m_horizontalAlignment = alignment;
    requestLayout();
}

void CWidget::setVerticalAlignment(Alignment alignment) {
    m_verticalAlignment = alignment;
    requestLayout();
}

// Asks only for a redraw. Whatever layout worked out from the offset stays as it was until the
// next layout.
void CWidget::setScrollOffset(int offset) {
    m_scrollOffset = offset;
    requestRedraw();
}

int CWidget::alignedX(int width) const {
    return alignInSpan(m_rect.x, m_rect.getRight(), width, m_horizontalAlignment);
}

// Content aligned to 10 with a scroll offset of 15 starts at -5.
int CWidget::alignedY(int height) const {
    return alignInSpan(m_rect.y, m_rect.getBottom(), height, m_verticalAlignment) - m_scrollOffset;
}

void CWidget::setFocusable(bool on) {
    set(WIDGET_ATTR_FOCUSABLE, on);
    // Drops the state as well, so that making the widget focusable again does not bring the old
    // focus back.
    if (!on)
        setFocused(false);
    requestRedraw();
}

// Asking for the focus on a widget that cannot take it clears the state instead.
void CWidget::setFocused(bool on) {
    set(WIDGET_STATE_FOCUSED, on && isFocusable());
    requestRedraw();
}

void CWidget::setActivatable(bool on) {
    set(WIDGET_ATTR_ACTIVATABLE, on);
    if (!on)
        setActive(false);
    requestRedraw();
}

void CWidget::setActive(bool on) {
    set(WIDGET_STATE_ACTIVE, on && isActivatable());
    requestRedraw();
}

void CWidget::setSelectable(bool on) {
    setFocusable(on);
    setActivatable(on);
}

void CWidget::setSelected(bool on) {
    setFocused(on);
    setActive(on);
}

void CWidget::setVisible(bool on) {
    set(WIDGET_STATE_VISIBLE, on);
    requestRedraw();
}

void CWidget::setEnabled(bool on) {
    set(WIDGET_STATE_ENABLED, on);
    requestRedraw();
}

// Turning this off also clears ownership, so call setOwned afterwards if the parent is to delete
// the widget.
void CWidget::setEmbedded(bool on) {
    set(WIDGET_ATTR_EMBEDDED, on);
    set(WIDGET_ATTR_OWNED, on);
}

void CWidget::setColours(const WidgetColours& colours) {
    m_colours = colours;
    requestRedraw();
}

void CWidget::setNoBackgroundFill(bool on) {
    set(WIDGET_ATTR_NO_FILL, on);
    requestRedraw();
}

// Only the pointer is kept, so the image must outlive its use here. Null removes it.
void CWidget::setBackgroundImage(const CImage* image, BackgroundPlacement placement) {
    m_backgroundImage = image;
    m_backgroundPlacement = placement;
    requestRedraw();
}

void CWidget::setPreDrawCallback(DrawCallback callback) {
    m_preDraw = std::move(callback);
    requestRedraw();
}

void CWidget::setPostDrawCallback(DrawCallback callback) {
    m_postDraw = std::move(callback);
    requestRedraw();
}

void CWidget::drawBackground() const {
    if (!hasNoBackgroundFill())
        CDrawUtil::fillRect(m_rect, m_colours.primary);
    if (!m_backgroundImage)
        return;
    int x = m_rect.x;
    int y = m_rect.y;
    if (m_backgroundPlacement == BackgroundPlacement::Centred) {
        // An image wider than the widget starts left of it and loses about as much on both sides:
        // 100 in 41 gives -59 >> 1, or -30.
        x += (m_rect.width - m_backgroundImage->getWidth()) >> 1;
        y += (m_rect.height - m_backgroundImage->getHeight()) >> 1;
    }
    m_backgroundImage->drawWhole(m_rect, x, y);
}

void CWidget::fillClipped(const CRect& area, uint32_t colour) const {
    const CRect visible = clipped(area, m_rect);
    if (!visible.isEmpty())
        CDrawUtil::fillRect(visible, colour);
}

void CWidget::drawText(CFont& font, std::u16string_view text, int x, int y) const {
    drawText(font, text, m_rect, x, y, isFocused() ? m_colours.focus : m_colours.primary);
}

void CWidget::drawText(CFont& font, std::u16string_view text, const CRect& clip, int x, int y,
                       uint32_t colour) const {
    // The font holds the colours, so they are set again before each line.
    font.setColors(colour, m_colours.secondary);
    font.drawText(text, clip, x, y, hasNoBackgroundFill() ? CFont::kNoFill : CFont::kAlignNone);
}

// One hidden ancestor is enough to make this false. Being disabled does not count.
bool CWidget::isOnScreen() const {
    return isVisible() && (!m_parent || m_parent->isOnScreen());
}

bool CWidget::isSelectedByTap() const {
    return isActive() && isOnScreen();
}

// Goes through the parent, so that a container can keep track of its focused child.
void CWidget::focusByTap() {
    if (m_parent && isOnScreen())
        m_parent->setFocusedChild(this);
}

// Searches back from the end for the last key that is not greater. Adding 3 to 1, 3, 3, 5 puts it
// just before the 5. No layout is requested; that is left to the caller.
void CWidget::addChild(CWidget* child, int orderKey) {
    if (!child)
        return;
    CWidget* previous = getLastChild();
    while (previous && previous->m_orderKey > orderKey)
        previous = previous->getPrevSibling();
    if (previous)
        m_children.insertAfter(&previous->m_node, &child->m_node, child);
    else
        m_children.prepend(&child->m_node, child);
    child->m_parent = this;
    child->m_orderKey = orderKey;
    // Comes last, so the hook finds the parent, the key and the links in place.
    child->onAddedToParent();
}

void CWidget::removeChild(CWidget* child) {
    if (child && !child->isEmbedded())
        releaseChild(*child);
}

void CWidget::unlinkChild(CWidget& child) {
    // Told before the links are cut, while the child still has its place and parent.
    onChildLeaving(child);
    child.m_node.detach();
    child.m_parent = nullptr;
}

void CWidget::releaseChild(CWidget& child) {
    // Comes before the delete, so that the child's destructor finds no parent and does not unlink
    // a second time.
    unlinkChild(child);
    if (child.isOwned() && !child.isEmbedded())
        delete &child;
}

CWidget* CWidget::findChildById(uint32_t id) const {
    for (CWidget& child : children()) {
        if (child.m_id == id)
            return &child;
    }
    return nullptr;
}

// Goes depth first. Null means that the widget is not in this subtree, as when an event has
// outlived its sender.
CWidget* CWidget::findByHandle(WidgetHandle handle) {
    if (m_handle == handle)
        return this;
    for (CWidget& child : children()) {
        if (CWidget* found = child.findByHandle(handle))
            return found;
    }
    return nullptr;
}

CWidget* CWidget::getFirstChild() const {
    return widgetOf(m_children.getHead());
}

CWidget* CWidget::getLastChild() const {
    return widgetOf(m_children.getTail());
}

CWidget* CWidget::getNextSibling() const {
    return widgetOf(m_node.getNext());
}

CWidget* CWidget::getPrevSibling() const {
    return widgetOf(m_node.getPrevious());
}
