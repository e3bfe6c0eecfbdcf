#pragma once

#include "Events.h"

// The families of events that screens treat alike.

constexpr bool isKeyEvent(EventId id) {
    return id == EVENT_KEY_PRESSED || id == EVENT_KEY_DOWN || id == EVENT_KEY_UP;
}

/// What a tree of widgets posts to its screen.
constexpr bool isWidgetEvent(EventId id) {
    return id == EVENT_ACCEPT || id == EVENT_BACK || id == EVENT_VALUE_CHANGED;
}

constexpr bool isScreenShapeEvent(EventId id) {
    return id == EVENT_SCREEN_RESIZED || id == EVENT_SCREEN_ROTATED;
}

/// After these, what was on the screen may be gone.
constexpr bool isRepaintEvent(EventId id) {
    return id == EVENT_PAINT || id == EVENT_PAUSE || id == EVENT_REFRESH || id == EVENT_RESUME ||
           id == EVENT_REDRAW;
}
