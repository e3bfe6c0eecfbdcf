#pragma once

#include "Events.h"

#include <optional>

/// What a touch region needs of the widget that it covers. Only a page that scrolls overrides the drag.
class CTouchTarget {
public:
    /// Where a drag takes the view: a stylus that moves up brings the end of the page into sight.
    enum class DragDirection { TowardsStart, TowardsEnd };

    /// Whether the widget is activatable and active, so that a tap selects it instead of focusing it.
    virtual bool isSelectedByTap() const = 0;
    /// Has the widget's parent, if there is one, move the focus to it.
    virtual void focusByTap() = 0;

    virtual void beginDrag(PointerPosition /*start*/) {}
    virtual void endDrag() {}
    /// The point from which the drag in progress is measured; nothing while there is none.
    virtual std::optional<PointerPosition> getDragStart() const { return std::nullopt; }
    /// The stylus is `distance` pixels from `getDragStart`.
    virtual void scrollByDrag(DragDirection /*direction*/, int /*distance*/) {}

protected:
    ~CTouchTarget() = default;
};
