/*
 * Draws through a back buffer: lock() hands out its memory, and present() copies it to the host's
 * screen. A set m_screen means that create() succeeded, and the other methods test it.
 */
#include "CRenderSurface_WinMobile_QVL.h"

#include "CGraphics_Win32_Base.h"

namespace {

PixelFormat toPixelFormat(const host::PixelLayout& layout) {
    if (layout == host::kLayout565)
        return PIXELFORMAT_RGB565;
    // Any other layout is reported as unknown, and create() still succeeds.
    return layout == host::kLayout888 ? PIXELFORMAT_XRGB8888 : PIXELFORMAT_UNKNOWN;
}

} // namespace

bool CRenderSurface_WinMobile_QVL::create(CGraphics_Win32_Base& device) {
    m_device = &device;
    std::unique_ptr<host::Screen> screen = host::openScreen();
    if (!screen || !m_backBuffer.allocate(screen->getMode().getFrameSize()))
        return false;
    m_pixelFormat = toPixelFormat(screen->getMode().layout);
    // Kept only once the back buffer exists; on an earlier return the local pointer closes the
    // screen again.
    m_screen = std::move(screen);
    return true;
}

void CRenderSurface_WinMobile_QVL::release() {
    // Another surface may have become current since, and must stay so.
    if (m_device && m_device->currentSurface == this)
        m_device->currentSurface = nullptr;
    m_locked = false;
    m_backBuffer.clear();
    m_screen.reset();
}

void CRenderSurface_WinMobile_QVL::makeCurrent() {
    if (m_device)
        m_device->currentSurface = this;
}

Result CRenderSurface_WinMobile_QVL::lock(LockedPixels& pixels) {
    m_locked = m_screen != nullptr;
    // Without a screen the caller gets an empty description, not stale pixels.
    pixels = m_locked ? LockedPixels{m_backBuffer, m_screen->getMode().getPitch()} : LockedPixels{};
    return m_locked ? RESULT_OK : RESULT_NOT_FOUND;
}

bool CRenderSurface_WinMobile_QVL::getSize(int32_t& width, int32_t& height) const {
    const host::Size size = m_screen ? m_screen->getMode().size : host::Size{};
    width = size.width;
    height = size.height;
    return m_screen != nullptr;
}

void CRenderSurface_WinMobile_QVL::present() {
    if (m_screen)
        m_screen->present(m_backBuffer);
}
