#pragma once

#include "AppDriver.h"
#include "ICRenderSurface.h"
#include "ScriptedHandset.h"
#include "TestApp.h"

/// A running platform for a test of any layer: a fresh handset and a TestApp that has had its first frame.
/// While it lives, ICCore, ICFileMgr, ICGraphics2d and ICMediaPlayer all have their instance. Declare it
/// before the objects that use them.
///
///     TestPlatform platform({{320, 240}, host::kLayout888});
///     platform.handset.storage.put("prefs.dat", bytes);
///     platform.driver.pressKey(KEY_SELECT);
///     writePng(platform.capture(), "screen.png");
class TestPlatform {
public:
    explicit TestPlatform(const host::ScreenMode& mode = {});

    /// Locks the back buffer and hands it out; it stays valid until the screen changes its size.
    LockedPixels lockBackBuffer() const;

    /// Presents the back buffer and answers what the screen then shows.
    const host::scripted::Frame& capture() const;

    host::scripted::Handset handset;
    AppDriver driver;
    TestApp& app; ///< Gone once the driver has been closed.
};
