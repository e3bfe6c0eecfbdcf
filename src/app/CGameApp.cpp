/*
 * Builds the game's objects in dependency order, tears them down in an order that respects those
 * dependencies, and in between routes events and runs frames. Creation opens no archive and loads
 * no saved state; the start event does that, and only then does the executor begin to run frames.
 * A frame passes through the keys, the tree of scenes and the media player, then draws the tree
 * into the locked render surface. The blitter is shared by all images and has pixels to write to
 * only while the surface is locked.
 */
#include "CGameApp.h"

#include "CAppExecutor.h"
#include "CFlow.h"
#include "CGameDisplay.h"
#include "CGameFrontEnd.h"
#include "CRootNode.h"
#include "CUtility.h"
#include "CWidgetBuilder.h"
#include "FileUtil.h"
#include "HostDebug.h"
#include "ICCore.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"
#include "ST_Home.h"
#include "ST_Presenter.h"

#include <utility>

namespace {

constexpr std::u16string_view kArchiveName = u"kelm2.big";
constexpr std::string_view kNoArchiveSentence =
    "KELM2 cannot start: kelm2.big, which belongs beside the program, is missing or damaged.";
constexpr std::string_view kUnreadableCareerSentence =
    "KELM2 cannot start: your career, savegame.dat beside the program, cannot be read. It has been left as "
    "it is.";

// Returning false for exhausted memory lets creations be chained with &&, so the first failure
// stops the rest. Arguments are passed on as lvalues, so an object handed over here can be kept by
// reference.
template <typename T, typename... Args>
bool create(std::unique_ptr<T>& owner, Args&... args) {
    owner = tryMakeUnique<T>(args...);
    return owner != nullptr;
}

// Dereferences without a test, because init fails when there is no player. It must not be called
// once shutdown has destroyed that singleton.
ICMediaPlayer& mediaPlayer() {
    return *ICMediaPlayer::getInstance();
}

} // namespace

/// Every running frame updates and then draws; the first one after a resume only draws.
class CGameApp::Executor final : public CAppExecutor {
public:
    explicit Executor(CGameApp& app) : m_app(app) {}

private:
    void runFrame() override {
        if (getState() != EXECUTOR_RUNNING)
            return;
        if (!isDrawOnly())
            m_app.update(getFrameTime());
        // The flag is set for the length of the render and then cleared, which also ends a
        // draw-only frame: the next one updates again.
        setDrawOnly(true);
        m_app.render();
        setDrawOnly(false);
    }

    CGameApp& m_app;
};

std::unique_ptr<CApp> CGameApp::createInstance() {
    return tryMakeUnique<CGameApp>();
}

CGameApp* CGameApp::getInstance() {
    return static_cast<CGameApp*>(CApp::getInstance());
}

// The callback sends what the touch regions raise back through handleEvent, so it takes the same
// route as an event from outside. It captures this object, which therefore must stay at its
// address.
CGameApp::CGameApp()
    : m_touchRegions([this](EventId id, uint16_t p1, intptr_t p2) { handleEvent(id, p1, p2); }) {}

CGameApp::~CGameApp() = default;

Result CGameApp::init() {
    const bool created = createSingletonRegistry() && createExecutor(tryMakeUnique<Executor>(*this)) &&
                         ICFileMgr::getInstance() && ICMediaPlayer::getInstance() && createManagers() &&
                         createDisplay() && createGame();
    m_touchRegions.setTouchEnabled(true);
    return created ? RESULT_OK : RESULT_OUT_OF_MEMORY;
}

// The order matters: the resource manager is given the blitter, and the font manager is given the
// resource manager.
bool CGameApp::createManagers() {
    return create(m_random) && create(m_keys) && create(m_options) && create(m_blitter) &&
           create(m_resources, *m_blitter) && m_resources->isReady() && create(m_fonts, *m_resources) &&
           create(m_savedGame) && create(m_settings);
}

bool CGameApp::createDisplay() {
    ICGraphics2d* graphics = ICGraphics2d::getInstance();
    return graphics && graphics->init() &&
           m_blitter->init(graphics->getRenderSurface()->getPixelFormat(), nullptr, 0);
}

// Several of these are handed the application while later members are still null, so their
// constructors must not use the accessors for those.
bool CGameApp::createGame() {
    return create(m_frontEnd, *this) && create(m_engine, *m_random, *m_frontEnd) &&
           create(m_spriteHome, *m_resources) && create(m_presenter, *m_spriteHome) &&
           create(m_flow, *this) &&
           create(m_widgetBuilder, *ICCore::getInstance(), *m_resources, *m_fonts, m_phone, m_touchRegions) &&
           m_widgetBuilder->isReady() && create(m_display, *this) && create(m_root, *this);
}

/// Whatever holds a resource goes before the resource manager, and that after the sounds have stopped.
void CGameApp::shutdown() {
    m_root.reset();
    m_flow.reset();
    m_presenter.reset();
    // The sprite home is destroyed only if start got as far as constructing it. The exchange
    // clears the flag, so this cannot happen twice.
    if (std::exchange(m_spriteHomeStarted, false))
        m_spriteHome->destroy();
    m_spriteHome.reset();
    m_widgetBuilder.reset();
    m_display.reset();
    m_engine.reset();
    m_frontEnd.reset();
    destroySingleton(ICGraphics2d::kClassId);
    destroySingleton(ICMediaPlayer::kClassId);
    m_settings.reset();
    m_savedGame.reset();
    m_fonts.reset();
    m_resources.reset();
    m_blitter.reset();
    m_options.reset();
    m_keys.reset();
    m_random.reset();
    destroyExecutor();
    destroySingletonRegistry();
}

void CGameApp::tick() {
    if (CAppExecutor* executor = getExecutor())
        executor->tick();
}

bool CGameApp::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    switch (id) {
    case EVENT_START:
        start();
        return true;
    case EVENT_QUIT:
        // The scenes leave first, so a sound they start on the way out is stopped as well.
        m_root->exit();
        silence();
        getExecutor()->stop();
        return true;
    case EVENT_SUSPEND:
        m_keys->handleEvent(id, p1, p2);
        mediaPlayer().pauseAll();
        m_root->handleEvent(id, p1, p2);
        getExecutor()->pause();
        return true;
    case EVENT_RESUME:
        m_keys->handleEvent(id, p1, p2);
        mediaPlayer().resumeAll();
        m_root->handleEvent(id, p1, p2);
        getExecutor()->resume();
        return true;
    case EVENT_KEY_DOWN:
    case EVENT_KEY_PRESSED:
    case EVENT_KEY_UP:
        return handleKey(id, p1, p2);
    case EVENT_POINTER_DOWN:
    case EVENT_POINTER_MOVE:
    case EVENT_POINTER_UP:
        m_touchRegions.dispatchStylusEvent(id, p1, p2);
        return true;
    case EVENT_SCREEN_RESIZED:
        ICGraphics2d::getInstance()->reset();
        // The phone takes the new size before the scenes hear of the change, so they lay
        // themselves out by current measurements.
        layOutForScreen();
        return m_root->handleEvent(id, p1, p2);
    case EVENT_PAINT:
    case EVENT_SCREEN_ROTATED:
    case EVENT_ACCEPT:
    case EVENT_BACK:
    case EVENT_VALUE_CHANGED:
    case EVENT_PAUSE:
    case EVENT_REFRESH:
    case EVENT_CLEAR_KEYS:
        return m_root->handleEvent(id, p1, p2);
    default:
        return false;
    }
}

void CGameApp::start() {
    // Each early return leaves the executor unstarted, so no frame updates or draws the scenes,
    // and leaves the sprite home unmarked for shutdown.
    if (!m_resources->open(makeAppPath(kArchiveName))) {
        debugReportFailure();
        quitWithError(kNoArchiveSentence);
        return;
    }
    loadSavedState();
    if (m_savedGame->isUnreadable()) {
        quitWithError(kUnreadableCareerSentence);
        return;
    }
    m_spriteHome->construct();
    m_spriteHomeStarted = true;
    layOutForScreen();
    m_root->init();
    getExecutor()->start();
}

// Needs the open archive, since the settings are loaded through the resource manager. The options
// must be loaded before they are applied.
void CGameApp::loadSavedState() {
    m_options->load();
    m_savedGame->load(getGameStructure().getCareer());
    m_settings->load(*m_resources);
    m_resources->setLocalisationTest(m_settings->getBool(CAppSettingsMgr::kLocalisationTestKey));
    applyOptions();
}

void CGameApp::applyOptions() {
    mediaPlayer().setSoundOn(m_options->isSoundOn());
    mediaPlayer().setVibrationOn(m_options->isVibrationOn());
    mediaPlayer().setVolume(m_options->getVolume());
}

void CGameApp::layOutForScreen() {
    m_phone.setScreenSize(CUtility::getScreenWidth(), CUtility::getScreenHeight());
}

bool CGameApp::handleKey(EventId id, KeyCode key, intptr_t p2) {
    m_keys->handleEvent(id, key, p2);
    const bool handled = m_root->handleEvent(id, key, p2);
    // The switch is read after the scenes have had the key, so a screen that changes it in
    // response already affects this press. Changing the volume does not alter the result.
    if (id == EVENT_KEY_DOWN && m_volumeKeysEnabled) {
        if (key == KEY_VOLUME_UP)
            changeVolume(1);
        else if (key == KEY_VOLUME_DOWN)
            changeVolume(-1);
    }
    return handled;
}

void CGameApp::changeVolume(int step) {
    const int volume = m_options->getVolume() + step;
    // A step past either end is dropped: at kMaxVolume, a step of 1 changes neither the options
    // nor the player.
    if (volume < 0 || volume > COptionsMgr::kMaxVolume)
        return;
    m_options->setVolume(volume);
    mediaPlayer().setVolume(volume);
}

void CGameApp::update(int elapsedMs) {
    m_keys->tick(elapsedMs);
    m_root->update(elapsedMs);
    mediaPlayer().update(elapsedMs);
    // Comes last, so the scenes see this frame's key state before it is closed.
    m_keys->endFrame();
}

void CGameApp::render() {
    ICGraphics2d& graphics = *ICGraphics2d::getInstance();
    ICRenderSurface* surface = graphics.getRenderSurface();
    if (!surface)
        return;
    surface->makeCurrent();
    graphics.beginDraw();

    LockedPixels pixels;
    surface->lock(pixels);
    debugAssert(m_blitter->getFormat() == surface->getPixelFormat());
    m_blitter->init(surface->getPixelFormat(), pixels.bits.data(), pixels.pitch);
    m_root->draw();
    // The pixels are valid only until the unlock. With a null target, an image drawn outside a
    // frame returns early and writes nothing.
    m_blitter->init(surface->getPixelFormat(), nullptr, 0);
    surface->unlock();

    graphics.endDraw();
    graphics.present();
}

void CGameApp::playSound(ResourceId sound) {
    // Only a missing sound is tested for here; the sound switch was handed to the player by
    // applyOptions.
    if (const CBinRes* samples = m_resources->pinSound(sound))
        mediaPlayer().play(samples->getPayload(), 0);
}

void CGameApp::silence() {
    mediaPlayer().stopSound(ICMediaPlayer::kAny);
    mediaPlayer().stopVibration(ICMediaPlayer::kAny);
}

bool CGameApp::saveCareer() {
    return getGameStructure().saveCareer();
}

void CGameApp::quitWithError(std::string_view sentence) {
    host::showError(sentence);
    ICCore::getInstance()->quit(ICCore::QuitReason::Failure);
}
