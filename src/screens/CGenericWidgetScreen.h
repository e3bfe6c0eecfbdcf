#pragma once

#include "CNode.h"
#include "CWidget.h"

/// A screen that shows a tree of widgets of its own making, with no frame and no keys.
class CGenericWidgetScreen : public CNode {
public:
    /// Null until the subclass has started.
    CWidget* getRoot() const { return m_root; }

    void exit() override { m_root = nullptr; }
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;

protected:
    /// The root stays the subclass's.
    void setRoot(CWidget& root) { m_root = &root; }
    /// Receives accept, back and value changed, and answers whether they were handled.
    virtual bool onWidgetEvent(EventId id, WidgetHandle sender) = 0;

private:
    CWidget* m_root = nullptr;
};
