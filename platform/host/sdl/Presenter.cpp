/*
 * Paints the handset's frames into the window's surface. A frame is stored, converted to the
 * surface's pixel format and stretched over the area that Viewport works out; a repaint does the
 * same with the stored frame.
 */
#include "Presenter.h"

#include "Viewport.h"

#include <algorithm>

namespace host::sdl {

void Presenter::present(const ScreenMode& mode, std::span<const uint8_t> frame) {
    // The first frame, or one of another size, may leave old pixels around the picture, so the
    // border is painted too.
    const bool isNewShape = m_frame.empty() || mode.size != m_mode.size;
    if (!isNewShape && std::equal(frame.begin(), frame.end(), m_frame.begin(), m_frame.end()))
        return;
    m_mode = mode;
    m_frame.assign(frame.begin(), frame.end());
    paint(isNewShape);
}

void Presenter::paint(bool withBorder) {
    // Fetched for each paint, because SDL makes the old surface invalid when the window changes
    // size.
    SDL_Surface* target = SDL_GetWindowSurface(&m_window);
    if (!target)
        return;
    const Viewport viewport(m_mode.size, {target->w, target->h});
    SDL_Rect area = {viewport.getOrigin().x, viewport.getOrigin().y, viewport.getSize().width,
                     viewport.getSize().height};
    if (withBorder)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    if (const SurfacePtr frame = convertFrame(*target->format))
        SDL_SoftStretch(frame.get(), nullptr, target, &area);
    // Sends only what was painted: the picture's area, or the whole surface with the border.
    SDL_UpdateWindowSurfaceRects(&m_window, withBorder ? &target->clip_rect : &area, 1);
}

/// Converting before enlarging touches the fewest pixels. With no alpha mask, a frame's top byte is ignored.
SurfacePtr Presenter::convertFrame(const SDL_PixelFormat& format) {
    if (m_frame.empty())
        return nullptr;
    const PixelLayout& layout = m_mode.layout;
    // Borrows m_frame's memory without copying it. The surface is gone on return, and the
    // converted one has pixels of its own.
    const SurfacePtr frame(SDL_CreateRGBSurfaceFrom(m_frame.data(), m_mode.size.width, m_mode.size.height,
                                                    layout.bitsPerPixel, m_mode.getPitch(), layout.redMask,
                                                    layout.greenMask, layout.blueMask, 0));
    return SurfacePtr(frame ? SDL_ConvertSurface(frame.get(), &format, 0) : nullptr);
}

} // namespace host::sdl
