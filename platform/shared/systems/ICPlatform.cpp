// How the service interfaces find, make and forget their implementations.

#include "ICPlatform.h"

#include "CApp.h"
#include "ICCore.h"
#include "ICFileMgr.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"

namespace {

// An ICPlatform instance must exist before a service is created.
const ICPlatform& getPlatform() {
    const ICPlatform* platform = ICPlatform::getInstance();
    debugAssert(platform != nullptr);
    return *platform;
}

// Looks in the application's own slot first, then among the registered singletons, and creates the
// service only when neither has it. A failed creation leaves the slot null, so the next call tries
// again.
template <typename Service>
Service* getCached(Service* CApp::*cache) {
    CApp* app = CApp::getInstance();
    if (!app)
        return nullptr;
    if (!(app->*cache))
        app->*cache = CSingleton::findOrCreate(Service::createInstance);
    return app->*cache;
}

// Called from a service's destructor: a slot left filled would make getInstance hand out the
// deleted object.
template <typename Service>
void clearCached(Service* CApp::*cache) {
    if (CApp* app = CApp::getInstance())
        app->*cache = nullptr;
}

} // namespace

std::unique_ptr<ICCore> ICCore::createInstance() {
    return getPlatform().createCore();
}

std::unique_ptr<ICRenderSurface> ICRenderSurface::createInstance() {
    return getPlatform().createRenderSurface();
}

// getCached passes this to findOrCreate, which calls it when nothing is registered. The new object
// registers itself in the CSingleton constructor.
ICFileMgr* ICFileMgr::createInstance() {
    return getPlatform().createFileMgr();
}

ICFileMgr* ICFileMgr::getInstance() {
    return getCached(&CApp::m_fileMgr);
}

ICFileMgr::~ICFileMgr() {
    clearCached(&CApp::m_fileMgr);
}

ICGraphics2d* ICGraphics2d::createInstance() {
    return getPlatform().createGraphics2d();
}

ICGraphics2d* ICGraphics2d::getInstance() {
    return getCached(&CApp::m_graphics);
}

ICGraphics2d::~ICGraphics2d() {
    clearCached(&CApp::m_graphics);
}

ICMediaPlayer* ICMediaPlayer::createInstance() {
    return getPlatform().createMediaPlayer();
}

ICMediaPlayer* ICMediaPlayer::getInstance() {
    return getCached(&CApp::m_mediaPlayer);
}

ICMediaPlayer::~ICMediaPlayer() {
    clearCached(&CApp::m_mediaPlayer);
}
