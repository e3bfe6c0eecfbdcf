#pragma once

#include "HostScreen.h"
#include "ICRenderSurface.h"
#include "Memory.h"

#include <memory>

struct CGraphics_Win32_Base;

/// The host's screen, with a back buffer of the same size and format in ordinary memory.
class CRenderSurface_WinMobile_QVL : public ICRenderSurface {
public:
    ~CRenderSurface_WinMobile_QVL() override { CRenderSurface_WinMobile_QVL::release(); }

    /// Opens the screen for the device and makes the back buffer.
    bool create(CGraphics_Win32_Base& device);

    bool isValid() const override { return true; }
    void release() override;
    void makeCurrent() override;
    Result lock(LockedPixels& pixels) override;
    void unlock() override { m_locked = false; }
    PixelFormat getPixelFormat() const override { return m_pixelFormat; }
    bool getSize(int32_t& width, int32_t& height) const override;

    bool isLocked() const { return m_locked; }
    /// Copies the back buffer to the screen, if there is one.
    void present();

private:
    CGraphics_Win32_Base* m_device = nullptr;
    PixelFormat m_pixelFormat = PIXELFORMAT_UNKNOWN;
    std::unique_ptr<host::Screen> m_screen;
    ByteArray m_backBuffer;
    bool m_locked = false;
};
