#pragma once

#include "SoleInstance.h"

#include <memory>

class ICCore;
class ICFileMgr;
class ICGraphics2d;
class ICMediaPlayer;
class ICRenderSurface;

/// Makes the implementations of the service interfaces, which live in a layer above them. Each interface's
/// createInstance comes here. All give null when memory is exhausted.
class ICPlatform : public SoleInstance<ICPlatform> {
public:
    virtual ~ICPlatform() = default;

    virtual std::unique_ptr<ICCore> createCore() const = 0;
    virtual std::unique_ptr<ICRenderSurface> createRenderSurface() const = 0;

    // Singletons, which the registry owns.
    virtual ICFileMgr* createFileMgr() const = 0;
    virtual ICGraphics2d* createGraphics2d() const = 0;
    virtual ICMediaPlayer* createMediaPlayer() const = 0;
};
