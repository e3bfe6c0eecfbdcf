#pragma once

#include "CWidget.h"

enum class FocusDirection { Backward, Forward };

constexpr FocusDirection focusDirectionOf(ScrollDirection direction) {
    return direction == SCROLL_DOWN ? FocusDirection::Forward : FocusDirection::Backward;
}

/// A widget that holds others: it hands keys to the focused one, moves the focus among them, and draws and
/// updates them. How they are placed is up to the subclass.
class CContainerWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CContainerWidget");

    void setMargins(int horizontal, int vertical);
    int getHorizontalMargin() const { return m_horizontalMargin; }
    int getVerticalMargin() const { return m_verticalMargin; }
    /// Whether the preferred size follows the content's. Only frames heed it.
    void setGrowToContent(bool width, bool height);

    CWidget* getFocusedChild() const { return m_focusedChild; }
    /// Null, or a child that cannot take the focus, leaves no child focused.
    void setFocusedChild(CWidget* child) override;
    /// Answers whether another child took the focus. It does not wrap around.
    bool moveFocus(FocusDirection direction);

    /// Eligible children are visible, enabled and not embedded.
    CWidget* firstEligibleChild() const;
    CWidget* lastEligibleChild() const;

    bool keyPress(KeyCode key, intptr_t arg) override;
    void setFocused(bool on) override;
    void setActive(bool on) override;
    bool update(int elapsedMs) override;

protected:
    using CWidget::CWidget;

    void draw() override;
    void onChildLeaving(const CWidget& child) override;

    bool growsToContentWidth() const { return m_growWidth; }
    bool growsToContentHeight() const { return m_growHeight; }

    /// Shows the child in the rectangle, or hides it when the rectangle is empty; answers which.
    static bool showChildIn(CWidget& child, const CRect& rect);
    /// Ends a layout: lays every child out where it now is, and makes sure that one of them has the focus.
    void settleChildren();

private:
    CWidget* m_focusedChild = nullptr;
    int m_horizontalMargin = 0;
    int m_verticalMargin = 0;
    bool m_growWidth = true;
    bool m_growHeight = true;
};
