#pragma once

#include "CRect.h"
#include "Events.h"

#include <cstdint>
#include <functional>
#include <utility>

class CNode;
class CTouchRegionMgr;
class CTouchTarget;

/// What a region does with the stylus. The values are bits, so that types combine into a TouchTypeMask.
enum TouchType : uint16_t {
    TOUCH_KEY = 1,        ///< Acts as its key.
    TOUCH_ITEM = 2,       ///< A styled menu item: the first tap focuses it, the next selects it.
    TOUCH_WIDGET = 4,     ///< Any other widget, likewise.
    TOUCH_ARROW = 8,      ///< An arrow beside a value: acts as its key.
    TOUCH_DRAG = 16,      ///< Scrolls a page.
    TOUCH_CALLBACK = 256, ///< Calls a function when the stylus is lifted.
};

using TouchTypeMask = uint16_t;

/// A rectangle of the screen that turns the stylus into keys, focus, scrolling or a call.
///
/// CTouchRegionMgr::addRegion makes it and whatever it acts on holds it, so it cannot outlive its widget.
/// It leaves the list when it is destroyed, and its own action may destroy it.
class CTouchRegion {
public:
    using Callback = std::function<void()>;

    ~CTouchRegion();
    CTouchRegion(const CTouchRegion&) = delete;
    CTouchRegion& operator=(const CTouchRegion&) = delete;

    TouchType getType() const { return m_type; }
    /// The node that was on top when the region was made.
    const CNode* getOwner() const { return m_owner; }
    KeyCode getKeyCode() const { return m_key; }

    void setRect(int x, int y, int width, int height);
    void setRectFrom(const CRect& rect) { m_rect = rect; }
    const CRect& getRect() const { return m_rect; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// The right and bottom edges are outside, so regions that abut never share a point.
    bool hitTest(int x, int y) const;
    void handleStylusEvent(EventId id, uint16_t p1, intptr_t p2);

private:
    friend class CTouchRegionMgr;

    CTouchRegion(TouchType type, KeyCode key, CTouchTarget* widget)
        : m_type(type), m_key(key), m_widget(widget) {}

    void onStylusDown(PointerPosition position);
    void onStylusMove(PointerPosition position);
    void onStylusUp(PointerPosition position);

    TouchType m_type;
    KeyCode m_key;
    CTouchTarget* m_widget;
    CRect m_rect{};
    Callback m_callback;
    bool m_enabled = false;

    CTouchRegionMgr* m_list = nullptr; ///< Null once removed.
    const CNode* m_owner = nullptr;
    uint64_t m_serial = 0; ///< Rises in the order of creation.
};
