#pragma once

#include "CContainerWidget.h"

class CSliderWidget;

/// Stacks its children from the top down. When they fit it aligns the stack; when they do not it shows the
/// part at the scroll offset, hides the children outside it and puts a scroll bar at its right edge.
class CVerticalContainerWidget : public CContainerWidget {
public:
    static constexpr ClassId kClassId = hashString("CVerticalContainerWidget");

    explicit CVerticalContainerWidget(CWidgetContext& context, ClassId classId = kClassId)
        : CContainerWidget(context, classId) {}

    /// The bar becomes an embedded child, and stays its creator's to destroy.
    void setScrollBar(CSliderWidget* bar);
    bool isScrollBarShown() const { return m_scrollBarShown; }
    /// How many items have ever been added, which is where the next one goes.
    int getItemCount() const { return m_itemCount; }

protected:
    void layout() override;
    void draw() override;
    void onChildLeaving(const CWidget& child) override;

    /// Adds an item after the first `position` ones.
    void insertItem(CWidget* item, int position);
    /// The scroll offset at which the end of the content shows. Negative when there is room to spare.
    int scrollRange();

private:
    int stackChildren(int alignmentOffset, bool mayShowScrollBar);
    void placeScrollBar();

    CSliderWidget* m_scrollBar = nullptr;
    bool m_scrollBarShown = false;
    int m_itemCount = 0;
};
