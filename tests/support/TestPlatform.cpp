/*
 * Starts the application through the driver and drops the events of its start, so a test sees
 * those that follow.
 */
#include "TestPlatform.h"

#include "ICGraphics2d.h"

// The driver must be built before app, which refers to the application it creates.
TestPlatform::TestPlatform(const host::ScreenMode& mode)
    : handset(mode), driver(handset, [] { return std::make_unique<TestApp>(); }),
      app(static_cast<TestApp&>(*CApp::getInstance())) {
    driver.runFrame(0);
    app.events.clear();
}

LockedPixels TestPlatform::lockBackBuffer() const {
    LockedPixels pixels;
    ICGraphics2d::getInstance()->getRenderSurface()->lock(pixels);
    return pixels;
}

const host::scripted::Frame& TestPlatform::capture() const {
    ICGraphics2d::getInstance()->present();
    return handset.display.lastFrame;
}
