#pragma once

#include "CNode.h"
#include "CPageComposer.h"
#include "CWidgetBuilder.h"

#include <memory>

/// A screen made of widgets: a frame over the menu background, a title, a body and the soft keys' labels.
///
/// A subclass builds its widgets in `init`, with itself as their owner, and overrides what accept, back and
/// a changed value do. Every draw repaints the whole tree. The widgets are destroyed on `exit`.
class CWidgetScreen : public CNode {
public:
    explicit CWidgetScreen(CWidgetBuilder& builder, ClassId classId = CNode::kClassId)
        : CNode(classId), m_builder(builder) {}
    ~CWidgetScreen() override;

    /// An overlay is a box over the screen below, with a plain title and the soft keys outside it. Choose
    /// before the layout is created.
    void setOverlay(bool on) { m_overlay = on; }
    bool isOverlay() const { return m_overlay; }
    /// How far an overlay keeps from the screen's edges, from the next layoutScreen on. Zero leaves just
    /// enough room for a soft key's label.
    void setFrameMargins(int horizontal, int vertical);

    // Each is null until the layout is created, and when the screen has none.
    CFrameWidget* getRoot() const { return m_root; }
    CLayoutWidget* getLayout() const { return m_layout; }
    CTextWidget* getTitle() const { return m_title; }
    CSoftkeyWidget* getSoftkeys() const { return m_softkeys; }

    void exit() override;
    /// Accept, back and value changed are dropped when their widget is no longer part of this screen.
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    /// Answers 1 while the tree asks to be drawn again, such as for a blinking focus, and 0 otherwise. The
    /// screen ends by its result alone.
    Result update(int elapsedMs) override;
    bool draw() override;

    /// Makes 2, 4, 6 and 8 the directions and 5 select.
    static KeyCode mapDigitKey(KeyCode key);

protected:
    /// Ends the screen with NODE_RESULT_OK. The sender is null only when the body has nothing to focus.
    virtual bool onAccept(CWidget* sender);
    /// Ends the screen with NODE_RESULT_BACK.
    virtual bool onBack();
    virtual bool onValueChanged(CWidget* /*sender*/) { return false; }

    /// Builds everything but the body, which the caller docks in getLayout(). The title and either label may
    /// be kNoResource; a soft key without a label does nothing.
    Result createLayout(ResourceId titleId, ResourceId leftLabel, ResourceId rightLabel, WidgetFlags flags);
    /// createLayout, followed by a page as the body for the caller to fill.
    CPageComposer composePage(ResourceId titleId, ResourceId leftLabel, ResourceId rightLabel,
                              WidgetFlags flags);
    /// Fits the frame, the soft keys and the touch zone to the screen.
    void layoutScreen();
    /// Makes a tap anywhere act as the select key, if the handset has a stylus.
    void addTouchZone();
    /// Hands a key event to the widgets as it is, for a screen on which the digits type.
    bool sendKeyToWidgets(EventId id, KeyCode key, intptr_t arg);

    CWidgetBuilder& builder() const { return m_builder; }
    CWidgetContext& context() const { return m_builder.getContext(); }

private:
    Result createSoftkeys(ResourceId leftLabel, ResourceId rightLabel, WidgetFlags flags);
    Result createTitle(CLayoutWidget& layout, ResourceId titleId, WidgetFlags flags);
    int placeSoftkeys(const CRect& screen);
    CRect overlayRect() const;
    void drawScreenBackground() const;
    bool deliverWidgetEvent(EventId id, WidgetHandle handle);

    CWidgetBuilder& m_builder;
    CFrameWidget* m_root = nullptr;
    CLayoutWidget* m_layout = nullptr;
    CTextWidget* m_title = nullptr;
    CSoftkeyWidget* m_softkeys = nullptr;
    std::unique_ptr<CTouchRegion> m_touchRegion;
    bool m_overlay = false;
    int m_frameMarginX = 0;
    int m_frameMarginY = 0;
};
