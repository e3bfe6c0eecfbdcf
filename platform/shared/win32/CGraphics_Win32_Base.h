#pragma once

#include "CColor.h"
#include "Debug.h"
#include "ICRenderSurface.h"

#include <memory>

class CRenderSurface_WinMobile_QVL;

/// The state that the display device shares with its surfaces.
struct CGraphics_Win32_Base {
    /// The device shuts down first, while a surface can still reach this.
    ~CGraphics_Win32_Base() { debugAssert(!ownedSurface); }

    std::unique_ptr<ICRenderSurface> ownedSurface;
    CRenderSurface_WinMobile_QVL* currentSurface = nullptr;
    CColor color;
};
