#pragma once

#include "HostScreen.h"
#include "SdlHandles.h"

#include <span>
#include <vector>

namespace host::sdl {

/// Shows frames in a window, enlarged with sharp pixels on black. It keeps the last one, to repair the window
/// while no frames run and to do no work for a frame that has not changed.
class Presenter {
public:
    explicit Presenter(SDL_Window& window) : m_window(window) {}

    void present(const ScreenMode& mode, std::span<const uint8_t> frame);

    /// Paints the whole window again.
    void repaint() { paint(true); }

private:
    void paint(bool withBorder);
    SurfacePtr convertFrame(const SDL_PixelFormat& format);

    SDL_Window& m_window;
    ScreenMode m_mode;
    std::vector<uint8_t> m_frame;
};

} // namespace host::sdl
