#pragma once

#include "HostScreen.h"

#include <cstdint>

namespace host::sdl {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

/// Where the handset's screen lies in the window: centred, at the largest whole factor that fits. Only a
/// window too small for the screen shrinks it.
class Viewport {
public:
    Viewport(Size screen, Size window);

    /// The screen as it is held in such a window: turned on its side when that is wider than tall. No
    /// screen is taller than 320 pixels, so the widest one loses its ends when it stands upright.
    static Size orient(Size screen, Size window);
    /// The largest whole multiple of the screen that leaves some of the desktop free.
    static Size getComfortableWindow(Size screen, Size desktop);

    Point getOrigin() const { return m_origin; }
    Size getSize() const { return m_size; }

    /// The screen pixel under a point of the window; it may lie off the screen.
    Point toScreen(Point inWindow) const;
    bool contains(Point inWindow) const;

private:
    Size m_screen;
    Size m_size;
    Point m_origin;
};

} // namespace host::sdl
