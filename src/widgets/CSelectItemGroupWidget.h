#pragma once

#include "CVerticalContainerWidget.h"

class CSelectItemWidget;

/// How the items of a group behave and look.
enum class SelectMode {
    Menu,        ///< Select accepts the focused item; being checked is its highlight.
    RadioButton, ///< Select makes the focused item the only checked one.
    CheckBox,    ///< Select toggles the focused item.
};

/// A column of select items. It works them itself instead of handing them keys, and asks its parent to
/// scroll the focused one into view.
class CSelectItemGroupWidget : public CVerticalContainerWidget {
public:
    static constexpr ClassId kClassId = hashString("CSelectItemGroupWidget");
    static constexpr int kNoLimit = 0;

    explicit CSelectItemGroupWidget(CWidgetContext& context) : CVerticalContainerWidget(context, kClassId) {}

    void addItem(CSelectItemWidget* item);
    void setMode(SelectMode mode);
    /// How many check boxes the player may have checked at once.
    void setMaxChecked(int count);
    /// Whether the focus goes from the last item to the first, and back.
    void setWrap(bool on) { m_wrap = on; }

    /// Null when there is no such item.
    CSelectItemWidget* getItem(int index) const;
    bool isItemChecked(int index) const;
    void setItemChecked(int index, bool on);
    void setAllChecked(bool on);
    int countChecked() const;
    /// The first checked item after the given one; with null, the first of all.
    CSelectItemWidget* nextChecked(const CSelectItemWidget* after) const;

    bool keyPress(KeyCode key, intptr_t arg) override;
    void setFocused(bool on) override;

private:
    CSelectItemWidget* focusedItem() const;
    CSelectItemWidget* itemAfter(const CWidget* item) const;
    void highlightFocusedItem(bool on);
    bool step(ScrollDirection direction);
    void wrapAround(ScrollDirection direction);
    void choose(CSelectItemWidget& item, KeyCode key);

    SelectMode m_mode = SelectMode::Menu;
    int m_maxChecked = 1;
    bool m_wrap = false;
};
