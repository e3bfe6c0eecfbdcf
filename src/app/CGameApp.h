#pragma once

#include "CApp.h"
#include "CAppSettingsMgr.h"
#include "CFontMgr.h"
#include "CKeyMgr.h"
#include "COptionsMgr.h"
#include "CRandGen.h"
#include "CResMgr.h"
#include "CSaveGameMgr.h"
#include "CSoftwareBlitter.h"
#include "CTouchRegionMgr.h"
#include "PokerEngine.h"
#include "phone.h"

#include <memory>

class CFlow;
class CGameDisplay;
class CGameFrontEnd;
class CRootNode;
class CWidgetBuilder;
class ST_Home;
class ST_Presenter;

/// The application: it owns the managers, the poker engine, the table and the tree of scenes, routes every
/// event to them, and updates and draws them once a frame.
///
/// The classes of the game are handed this object and reach one another through it. Its accessors are good
/// from a successful init to the shutdown.
class CGameApp final : public CApp {
public:
    /// Null when memory is exhausted.
    static std::unique_ptr<CApp> createInstance();
    /// Null while there is no application.
    static CGameApp* getInstance();

    CGameApp();
    ~CGameApp() override;

    /// Creates every object and reads nothing: the files are loaded on EVENT_START.
    Result init() override;
    void shutdown() override;
    void tick() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

    /// Draws the tree of scenes and presents it.
    void render();

    CAppSettingsMgr& getAppSettingsMgr() { return *m_settings; }
    CFontMgr& getFontMgr() { return *m_fonts; }
    CKeyMgr& getKeyMgr() { return *m_keys; }
    COptionsMgr& getOptionsMgr() { return *m_options; }
    CRandGen& getRandGen() { return *m_random; }
    CResMgr& getResMgr() { return *m_resources; }
    CSaveGameMgr& getSaveGameMgr() { return *m_savedGame; }
    CTouchRegionMgr& getTouchRegionMgr() { return m_touchRegions; }
    CWidgetBuilder& getWidgetBuilder() { return *m_widgetBuilder; }
    const phone& getPhone() const { return m_phone; }

    CSoftwareBlitter& getSoftwareBlitter() { return *m_blitter; }
    ST_Home& getSpriteHome() { return *m_spriteHome; }
    ST_Presenter& getPresenter() { return *m_presenter; }
    CFlow& getFlow() { return *m_flow; }
    CGameDisplay& getGameDisplay() { return *m_display; }
    CRootNode& getRootNode() { return *m_root; }

    AIPlayer& getAIPlayer() { return m_engine->aiPlayer; }
    BettingState& getBettingState() { return m_engine->betting; }
    Dealer& getDealer() { return m_engine->dealer; }
    Deck& getDeck() { return m_engine->deck; }
    GameStructure& getGameStructure() { return m_engine->structure; }
    HandEvaluator& getHandEvaluator() { return m_engine->evaluator; }
    PlayerAction& getPlayerAction() { return m_engine->pendingAction; }
    PokerUtil& getPokerUtil() { return m_engine->util; }
    Table& getTable() { return m_engine->table; }

    /// The opacity of every image and text that is drawn.
    uint8_t getDrawAlpha() const { return m_blitter->getDrawAlpha(); }
    void setDrawAlpha(uint8_t alpha) { m_blitter->setDrawAlpha(alpha); }

    bool isTouchEnabled() const { return m_touchRegions.isTouchEnabled(); }
    /// A screen that handles the volume keys itself switches this off meanwhile.
    void setVolumeKeysEnabled(bool enabled) { m_volumeKeysEnabled = enabled; }

    /// Hands the sound, vibration and volume of the options manager to the media player.
    void applyOptions();
    /// Plays a sound of the archive, unless sound is off or that one is missing.
    void playSound(ResourceId sound);
    /// Stops every sound and the vibration.
    void silence();
    /// Writes the engine's career record to the saved game. A failure leaves the previous file.
    bool saveCareer();
    /// Tells the user why the game cannot go on, and ends it in order with a failure.
    void quitWithError(std::string_view sentence);

private:
    class Executor;

    bool createManagers();
    bool createDisplay();
    bool createGame();

    void start();
    void loadSavedState();
    void layOutForScreen();
    void update(int elapsedMs);
    bool handleKey(EventId id, KeyCode key, intptr_t p2);
    void changeVolume(int step);

    CTouchRegionMgr m_touchRegions;
    phone m_phone;
    bool m_volumeKeysEnabled = true;
    bool m_spriteHomeStarted = false;

    std::unique_ptr<CRandGen> m_random;
    std::unique_ptr<CKeyMgr> m_keys;
    std::unique_ptr<COptionsMgr> m_options;
    std::unique_ptr<CSoftwareBlitter> m_blitter;
    std::unique_ptr<CResMgr> m_resources;
    std::unique_ptr<CFontMgr> m_fonts;
    std::unique_ptr<CSaveGameMgr> m_savedGame;
    std::unique_ptr<CAppSettingsMgr> m_settings;
    std::unique_ptr<CGameFrontEnd> m_frontEnd;
    std::unique_ptr<PokerEngine> m_engine;
    std::unique_ptr<ST_Home> m_spriteHome;
    std::unique_ptr<ST_Presenter> m_presenter;
    std::unique_ptr<CFlow> m_flow;
    std::unique_ptr<CWidgetBuilder> m_widgetBuilder;
    std::unique_ptr<CGameDisplay> m_display;
    std::unique_ptr<CRootNode> m_root;
};
