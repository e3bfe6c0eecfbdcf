/*
 * Keeps the colour and the surface in a state object that the surface can reach as well. Fills
 * write straight to the back buffer, so beginDraw, endDraw and flush have nothing to do.
 */
#pragma once

#include "CGraphics_Win32_Base.h"
#include "ICGraphics2d.h"

/// A display device with one surface and one drawing operation, the opaque fill.
class CGraphics2d_WinMobile_Lite : public ICGraphics2d {
public:
    // The surface must go before m_base is destroyed, whose destructor asserts that none is left.
    ~CGraphics2d_WinMobile_Lite() override { CGraphics2d_WinMobile_Lite::shutdown(); }

    bool init() override;
    void shutdown() override;
    void reset() override;

    ICRenderSurface* getRenderSurface() const override;

    void beginDraw() override {}
    void endDraw() override {}
    void flush() override {}
    void present() override;

    void setColor(const CColor& color) override { m_base.color = color; }
    void setColorArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) override {
        m_base.color = {alpha, red, green, blue};
    }
    const CColor& getColor() const override { return m_base.color; }

    void fillRect(const CRect& rect) override;

private:
    CGraphics_Win32_Base m_base;
};
