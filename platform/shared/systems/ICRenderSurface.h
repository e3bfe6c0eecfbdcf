#pragma once

#include "CClass.h"
#include "PixelFormat.h"
#include "Result.h"

#include <cstdint>
#include <memory>
#include <span>

/// Something that the display device hands out.
class ICGraphicsResource : public CClass {
protected:
    using CClass::CClass;
};

/// The pixels of a locked surface, top row first.
struct LockedPixels {
    std::span<uint8_t> bits;
    int32_t pitch = 0; ///< Bytes from one row to the next.
};

/// The screen and the back buffer behind it. The back buffer keeps its contents from frame to frame.
class ICRenderSurface : public ICGraphicsResource {
public:
    static constexpr ClassId kClassId = hashString("ICRenderSurface");

    /// A surface with no screen yet; null when memory is exhausted.
    static std::unique_ptr<ICRenderSurface> createInstance();

    virtual bool isValid() const = 0;
    /// Gives up the screen and the back buffer, and stops being the current surface.
    virtual void release() = 0;
    /// Becomes the surface that the display device fills and presents.
    virtual void makeCurrent() = 0;

    /// Hands out the back buffer until unlock. On a failure `pixels` is empty.
    virtual Result lock(LockedPixels& pixels) = 0;
    virtual void unlock() = 0;

    /// PIXELFORMAT_UNKNOWN when the screen's format is not a supported one.
    virtual PixelFormat getPixelFormat() const = 0;
    /// False, with 0 by 0, when there is no screen.
    virtual bool getSize(int32_t& width, int32_t& height) const = 0;

protected:
    ICRenderSurface() : ICGraphicsResource(kClassId) {}
};
