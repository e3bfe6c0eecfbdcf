#pragma once

#include "CContainerWidget.h"

class CSoftkeyWidget;

/// Where a layout widget puts a child. The value is the child's order key.
enum DockPosition {
    DOCK_TOP = 1,       ///< Any number of children, from the top down.
    DOCK_BELOW_TOP = 2, ///< One child. Unless it can take the focus, it is offered every key first.
    DOCK_BODY = 3,      ///< One child, which gets the room that the others leave.
    DOCK_BOTTOM = 4,    ///< Any number of children, from the bottom up.
};

/// Docks its children at the top, in the body and at the bottom. It also keeps a soft key that shows no
/// label from accepting or going back.
class CLayoutWidget : public CContainerWidget {
public:
    static constexpr ClassId kClassId = hashString("CLayoutWidget");

    explicit CLayoutWidget(CWidgetContext& context) : CContainerWidget(context, kClassId) {}

    /// Replaces the child of a position that holds only one.
    void addChildAt(CWidget* child, DockPosition position);
    void setSoftkeyWidget(const CSoftkeyWidget* softkeys) { m_softkeys = softkeys; }

    CWidget* findChildByKey(int key) const;
    static CWidget* findNextSiblingByKey(const CWidget& widget, int key);
    static CWidget* findPrevSiblingByKey(const CWidget& widget, int key);

    bool handleEvent(WidgetEvent type, int a, intptr_t b) override;
    bool keyPress(KeyCode key, intptr_t arg) override;

private:
    void layout() override;
    void dock(CWidget& child, DockPosition position, CRect& area) const;
    bool useKey(KeyCode key, intptr_t arg);

    const CSoftkeyWidget* m_softkeys = nullptr;
};
