#pragma once

#include "ICPlatform.h"

class CApplet;

/// Supplies this layer's implementations for as long as the applet lives.
class CPlatform_Win32 : public ICPlatform {
public:
    explicit CPlatform_Win32(CApplet& applet) : m_applet(applet) {}

    std::unique_ptr<ICCore> createCore() const override;
    std::unique_ptr<ICRenderSurface> createRenderSurface() const override;
    ICFileMgr* createFileMgr() const override;
    ICGraphics2d* createGraphics2d() const override;
    ICMediaPlayer* createMediaPlayer() const override;

private:
    CApplet& m_applet;
};
