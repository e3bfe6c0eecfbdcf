#pragma once

#include "CTouchRegion.h"
#include "CVerticalContainerWidget.h"

#include <memory>
#include <optional>

/// The body of most screens: a column that the up and down keys move through, from one focusable child to
/// the next or else a step at a time, and that the stylus can drag.
class CPageWidget : public CVerticalContainerWidget {
public:
    static constexpr ClassId kClassId = hashString("CPageWidget");

    explicit CPageWidget(CWidgetContext& context) : CVerticalContainerWidget(context, kClassId) {}

    /// The position runs from 0 to the item count.
    void insertChild(CWidget* child, int position) { insertItem(child, position); }
    void appendChild(CWidget* child) { insertItem(child, getItemCount()); }
    /// Moves the focus off the child first.
    void removeItem(CWidget* child);

    /// Whether moving past one end leads to the other.
    void setWrap(bool on) { m_wrap = on; }
    /// Makes the step this fraction of the page's height, in parts of kWholeFraction.
    void setStepFactor(int factor);
    /// Makes the step a fixed number of pixels.
    void setDragStep(int pixels);
    /// Lets a drag anywhere on the screen scroll the page, if the handset has a stylus.
    void addDragTouchZone();

    /// Moves the focus or the view one step, and answers whether anything moved.
    virtual bool scroll(ScrollDirection direction);
    /// Scrolls for a child. A request that moves nothing here goes on to the parent.
    bool requestScroll(int direction, int amount) override;
    bool keyPress(KeyCode key, intptr_t arg) override;

    void beginDrag(PointerPosition start) override { m_dragStart = start; }
    void endDrag() override { m_dragStart.reset(); }
    std::optional<PointerPosition> getDragStart() const override { return m_dragStart; }
    /// Moves only the view: unlike a key, a drag neither moves the focus, snaps to a row nor wraps around.
    void scrollByDrag(DragDirection direction, int distance) override;

private:
    /// Seven tenths.
    static constexpr int kDefaultStepFactor = 716;

    void layout() override;
    bool useKey(KeyCode key);
    int amountToReveal(CWidget& child) const;
    int adjustForCutEdge(ScrollDirection direction, int amount) const;
    bool moveView(ScrollDirection direction, int amount);
    bool moveViewTo(int offset);
    void wrapAround(ScrollDirection direction);

    bool m_wrap = false;
    int m_stepFactor = kDefaultStepFactor;
    int m_step = 0;
    std::optional<PointerPosition> m_dragStart;
    std::unique_ptr<CTouchRegion> m_dragRegion;
};
