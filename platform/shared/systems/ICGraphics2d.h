#pragma once

#include "CColor.h"
#include "CRect.h"
#include "CSingleton.h"
#include "ICRenderSurface.h"

#include <cstdint>

/// The display device. A frame is drawn in this order: ICRenderSurface::makeCurrent, beginDraw,
/// ICRenderSurface::lock, the drawing, ICRenderSurface::unlock, endDraw, present.
class ICGraphics2d : public CSingleton {
public:
    static constexpr ClassId kClassId = hashString("ICGraphics2d");

    /// Made on first use; null when there is no application.
    static ICGraphics2d* getInstance();
    static ICGraphics2d* createInstance();

    ~ICGraphics2d() override;

    /// Connects to the screen with a black back buffer of its size and format, and selects opaque black.
    virtual bool init() = 0;
    virtual void shutdown() = 0;
    /// Starts afresh after the screen changed its size. The render surface is a new one afterwards.
    virtual void reset() = 0;

    /// The current surface; null before init.
    virtual ICRenderSurface* getRenderSurface() const = 0;

    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;
    /// Waits for drawing that the device has deferred.
    virtual void flush() = 0;
    /// Copies the whole back buffer to the screen.
    virtual void present() = 0;

    virtual void setColor(const CColor& color) = 0;
    /// Each channel runs from 0 to 1024.
    virtual void setColorArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) = 0;
    virtual const CColor& getColor() const = 0;

    /// Fills with the current colour, which must be opaque. What lies outside the surface is left out.
    virtual void fillRect(const CRect& rect) = 0;

protected:
    ICGraphics2d() : CSingleton(kClassId) {}
};
