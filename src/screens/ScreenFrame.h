#pragma once

#include "CWidgetBuilder.h"

/// What surrounds the body of a screen. The title and either label may be kNoResource.
struct ScreenFrame {
    ResourceId title = kNoResource;
    ResourceId leftLabel = kNoResource;
    ResourceId rightLabel = kNoResource;
    WidgetFlags flags = WIDGET_FLAG_NO_FILL;

    /// For something to read: it starts at the top, and has only the confirm key.
    static constexpr ScreenFrame page(ResourceId title = kNoResource) {
        return {title, kNoResource, IMAGE_SOFT_KEY_CONFIRM, WIDGET_FLAG_NO_FILL};
    }
    /// A page that has the back key too.
    static constexpr ScreenFrame form(ResourceId title = kNoResource) {
        return {title, IMAGE_SOFT_KEY_BACK, IMAGE_SOFT_KEY_CONFIRM, WIDGET_FLAG_NO_FILL};
    }
    /// A form in the middle of the screen.
    static constexpr ScreenFrame menu(ResourceId title = kNoResource) {
        return form(title).with(WIDGET_FLAG_CENTRE_Y);
    }
    /// A bordered box over the screen below, without soft keys.
    static constexpr ScreenFrame box(ResourceId title = kNoResource) {
        return {title, kNoResource, kNoResource, WIDGET_FLAG_NO_FILL | WIDGET_FLAG_BORDER};
    }

    constexpr ScreenFrame with(WidgetFlags more) const {
        return {title, leftLabel, rightLabel, flags | more};
    }
    constexpr bool isBox() const { return (flags & WIDGET_FLAG_BORDER) != 0; }
    constexpr Alignment getAlignment() const {
        return (flags & WIDGET_FLAG_CENTRE_X) != 0 ? ALIGN_CENTRE : ALIGN_START;
    }
};
