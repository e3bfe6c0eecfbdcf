/*
 * Creates the concrete classes behind the platform's interfaces. Each call makes a new object and
 * keeps no reference to it, so its lifetime is the receiver's concern.
 */
#include "CPlatform_Win32.h"

#include "CCore_Win32.h"
#include "CFileMgr_Win32.h"
#include "CGraphics2d_WinMobile_Lite.h"
#include "CMediaPlayer_WinMobile.h"
#include "CRenderSurface_WinMobile_QVL.h"
#include "Memory.h"

std::unique_ptr<ICCore> CPlatform_Win32::createCore() const {
    return tryMakeUnique<CCore_Win32>(m_applet);
}

std::unique_ptr<ICRenderSurface> CPlatform_Win32::createRenderSurface() const {
    // The surface has no screen yet; its create() must succeed before it can be locked.
    return tryMakeUnique<CRenderSurface_WinMobile_QVL>();
}

ICFileMgr* CPlatform_Win32::createFileMgr() const {
    // Null when memory runs out, so the result must be checked before use.
    return new (std::nothrow) CFileMgr_Win32;
}

ICGraphics2d* CPlatform_Win32::createGraphics2d() const {
    return new (std::nothrow) CGraphics2d_WinMobile_Lite;
}

ICMediaPlayer* CPlatform_Win32::createMediaPlayer() const {
    return new (std::nothrow) CMediaPlayer_WinMobile;
}
