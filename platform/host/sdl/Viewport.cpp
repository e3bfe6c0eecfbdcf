#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {
namespace {

/// Of the desktop's width and height; the rest is for the title bar and the neighbours.
constexpr double kComfortableShare = 0.92;
constexpr int32_t kTallestScreen = 320;

double getFit(Size screen, Size room) {
    return std::min(static_cast<double>(room.width) / screen.width,
                    static_cast<double>(room.height) / screen.height);
}

Size scale(Size size, double factor) {
    return {std::max(1, static_cast<int32_t>(size.width * factor)),
            std::max(1, static_cast<int32_t>(size.height * factor))};
}

int32_t unscale(int32_t offset, int32_t screenLength, int32_t shownLength) {
    return static_cast<int32_t>(std::floor(static_cast<double>(offset) * screenLength / shownLength));
}

} // namespace

Viewport::Viewport(Size screen, Size window) : m_screen(screen) {
    const double fit = getFit(screen, window);
    m_size = scale(screen, fit < 1 ? fit : std::floor(fit));
    m_origin = {(window.width - m_size.width) / 2, (window.height - m_size.height) / 2};
}

Size Viewport::orient(Size screen, Size window) {
    const bool asItIs = (window.width > window.height) == (screen.width > screen.height);
    return asItIs ? screen : Size{screen.height, std::min(screen.width, kTallestScreen)};
}

Size Viewport::getComfortableWindow(Size screen, Size desktop) {
    return scale(screen, std::max(1.0, std::floor(getFit(screen, desktop) * kComfortableShare)));
}

Point Viewport::toScreen(Point inWindow) const {
    return {unscale(inWindow.x - m_origin.x, m_screen.width, m_size.width),
            unscale(inWindow.y - m_origin.y, m_screen.height, m_size.height)};
}

bool Viewport::contains(Point inWindow) const {
    const Point point = toScreen(inWindow);
    return point.x >= 0 && point.y >= 0 && point.x < m_screen.width && point.y < m_screen.height;
}

} // namespace host::sdl
