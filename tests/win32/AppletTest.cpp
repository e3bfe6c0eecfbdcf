/*
 * Drives an applet on a scripted handset and checks which events reach the application, in what
 * order and in which frame. Input is queued, and runFrame() delivers it into app.events before the
 * frame updates and draws. Suspending and closing deliver without waiting for a frame. The entry
 * point tests run the whole program and read the order of its calls from a string.
 */
#include "CApplet.h"
#include "ScriptedDebug.h"
#include "TestPlatform.h"
#include "WinMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using host::MessageType;
using host::scripted::DebugCapture;
using host::scripted::Handset;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = host::scripted::Window::Fault;
using Ids = std::vector<EventId>;

class Applet : public testing::Test, public TestPlatform {
protected:
    Applet() {
        // Counts update calls; a test that sets its own onUpdate gives up this count.
        app.onUpdate = [this](int32_t) { ++updates; };
    }

    Ids takeIds() {
        Ids ids;
        // Empties app.events while reading it, so a call returns only what has arrived since the
        // one before.
        for (const CSystemEvent& event : std::exchange(app.events, {}))
            ids.push_back(event.id);
        return ids;
    }

    void fillQueue() {
        for (size_t i = 0; i < CSystemEventQueue::kCapacity; ++i)
            driver.stylusMove(1, 1);
    }

    /// The events delivered, without those that filled the queue.
    Ids takeOtherIds() {
        Ids ids = takeIds();
        std::erase(ids, EVENT_POINTER_MOVE);
        return ids;
    }

    int updates = 0;
};

TEST(KeyMap, RenamesTheHandsetsKeysAndPassesOrIgnoresTheRest) {
    const std::map<uint32_t, KeyCode> renamed = {{13, 11},  {27, 12},  {37, 6},   {38, 4},   {39, 7},
                                                 {40, 5},   {112, 15}, {113, 16}, {114, 2},  {115, 3},
                                                 {117, 18}, {118, 19}, {119, 42}, {120, 35}, {129, 1}};
    for (const auto& [key, code] : renamed)
        EXPECT_EQ(CApplet::mapKey(key), code) << key;
    for (const uint32_t key : {8, 9, 10, 19, 32, 35, 42, 48, 57, 65, 116, 121, 127})
        EXPECT_EQ(CApplet::mapKey(key), key);
    // 128 and 130 give nothing although 129 between them is renamed, so a range check there would
    // be wrong.
    for (const uint32_t key : {0, 7, 11, 12, 14, 18, 20, 26, 28, 31, 128, 130, 255})
        EXPECT_EQ(CApplet::mapKey(key), KEY_NONE) << key;
}

TEST_F(Applet, AHeldKeyIsOnePressAndOneRelease) {
    for (const host::VirtualKey key : {host::kKeyReturn, host::VirtualKey{200}}) {
        // A release without a press is ignored, the first press counts, the repeat with wasDown
        // set is ignored, and the last release counts. Key 200 goes through the same steps and
        // produces no event.
        handset.window.send({.type = MessageType::KeyUp, .key = key, .wasDown = false});
        handset.window.send({.type = MessageType::KeyDown, .key = key, .wasDown = false});
        handset.window.send({.type = MessageType::KeyDown, .key = key, .wasDown = true});
        handset.window.send({.type = MessageType::KeyUp, .key = key, .wasDown = true});
    }
    EXPECT_THAT(app.events, IsEmpty());
    driver.runFrame();
    EXPECT_THAT(app.events, ElementsAre(CSystemEvent{EVENT_KEY_DOWN, KEY_SELECT},
                                        CSystemEvent{EVENT_KEY_PRESSED, KEY_SELECT},
                                        CSystemEvent{EVENT_KEY_UP, KEY_SELECT}));
}

TEST_F(Applet, TheStylusCarriesItsButtonAndPosition) {
    handset.window.send({.type = MessageType::StylusDown, .button = host::Button::Right, .x = 3, .y = 4});
    handset.window.send({.type = MessageType::StylusMove, .heldButtons = 6, .x = -1, .y = 5});
    handset.window.send({.type = MessageType::StylusUp, .button = host::Button::Middle, .x = 7, .y = 8});
    handset.window.send({.type = MessageType::StylusDoubleClick, .x = 9, .y = 1});
    driver.runFrame();
    // The position is packed with y above the low 16 bits: y = 4 and x = 3 give 0x40003. A
    // negative x is cut to 16 bits first, so -1 becomes 0xFFFF and leaves y = 5 intact. Moves
    // carry heldButtons unchanged.
    EXPECT_THAT(app.events, ElementsAre(CSystemEvent{EVENT_POINTER_DOWN, 1, 0x40003},
                                        CSystemEvent{EVENT_POINTER_MOVE, 6, 0x5FFFF},
                                        CSystemEvent{EVENT_POINTER_UP, 2, 0x80007},
                                        CSystemEvent{EVENT_POINTER_DOUBLE_CLICK, 0, 0x10009}));
}

TEST_F(Applet, PaintsOnceAFrame) {
    for (const MessageType type : {MessageType::Paint, MessageType::PositionChanged, MessageType::Scroll}) {
        // Two requests before a frame collapse into one paint event, and the second frame, with no
        // new request, has none.
        EXPECT_TRUE(handset.window.send({type}));
        EXPECT_TRUE(handset.window.send({type}));
        driver.runFrame();
        driver.runFrame();
        EXPECT_THAT(takeIds(), ElementsAre(EVENT_PAINT));
    }
    EXPECT_FALSE(driver.getApplet().dlgProc({MessageType::Paint}));
}

TEST_F(Applet, TurningGivesANewScreenWithTheNextFrame) {
    driver.turn();
    driver.runFrame();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_SCREEN_ROTATED, EVENT_SCREEN_RESIZED, EVENT_PAINT));
    EXPECT_EQ(driver.getApplet().getSize(), (host::Size{320, 240}));
    EXPECT_EQ(handset.display.lastFrame.mode.size, (host::Size{320, 240}));
}

TEST_F(Applet, RunsNoFramesWhileInactive) {
    driver.deactivate();
    driver.deactivate();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_SUSPEND));
    EXPECT_TRUE(handset.window.isSuspended);
    EXPECT_FALSE(handset.window.timerDelayMs);

    const int framesBefore = handset.display.frameCount;
    // A timer message must not run a frame while suspended. The count is compared after both
    // activations, so it covers those too.
    handset.window.send({MessageType::Timer});
    driver.activate();
    driver.activate();
    EXPECT_EQ(handset.display.frameCount, framesBefore);
    EXPECT_FALSE(handset.window.isSuspended);
    EXPECT_EQ(handset.window.timerDelayMs, 30U);

    driver.runFrame();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_RESUME, EVENT_PAINT));
    EXPECT_EQ(handset.display.frameCount, framesBefore + 1);
    // The first frame after resuming draws without an update call.
    EXPECT_EQ(updates, 0);
}

TEST_F(Applet, AHandlersEventArrivesInTheSameFrameAndAFramesEventInTheNext) {
    app.onEvent = [](EventId id, uint16_t, intptr_t) {
        // Runs during delivery, so the new event joins the queue that is still being emptied. What
        // onUpdate posts comes after delivery has ended and waits for the next frame.
        if (id == EVENT_KEY_DOWN)
            ICCore::getInstance()->postEvent(EVENT_ACCEPT, 0x12345, INTPTR_MAX);
    };
    app.onUpdate = [](int32_t) { ICCore::getInstance()->postEvent(EVENT_BACK, 0, 0); };
    driver.keyDown(KEY_5);
    driver.runFrame();
    // The first parameter keeps its low 16 bits, so 0x12345 becomes 0x2345. This check comes first
    // because takeIds() empties the list.
    EXPECT_EQ(app.events.back(), (CSystemEvent{EVENT_ACCEPT, 0x2345, INTPTR_MAX}));
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_KEY_DOWN, EVENT_KEY_PRESSED, EVENT_ACCEPT));
    driver.runFrame();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_BACK));
}

TEST_F(Applet, TheCoreDescribesTheHandset) {
    const ICCore& core = *ICCore::getInstance();
    EXPECT_EQ(core.getPlatformValue(), 6);
    EXPECT_TRUE(core.areSoftKeysShown() && core.allowsSoundWithVibration());
}

TEST_F(Applet, AFullQueueDropsAndReportsInput) {
    const DebugCapture debug;
    fillQueue();
    EXPECT_THAT(debug.assertions, IsEmpty());
    // Finds no room, so it is dropped with one assertion, and the 24 moves already queued are
    // still delivered.
    driver.stylusUp(1, 1);
    EXPECT_THAT(debug.assertions, ElementsAre(testing::HasSubstr("CSystemEventQueue")));
    driver.runFrame();
    EXPECT_EQ(takeIds(), Ids(24, EVENT_POINTER_MOVE));
    EXPECT_EQ(CSystemEventQueue().get(0), CSystemEvent());
}

TEST_F(Applet, AFullQueueKeepsWhatTheProgramCannotDoWithout) {
    fillQueue();
    driver.deactivate();
    fillQueue();
    driver.activate();
    driver.turn();
    driver.deactivate();
    fillQueue();
    handset.window.send({MessageType::Close});
    // EVENT_SCREEN_ROTATED is absent: a turn normally delivers it ahead of EVENT_SCREEN_RESIZED,
    // but with the queue full only the latter is kept.
    EXPECT_THAT(takeOtherIds(),
                ElementsAre(EVENT_SUSPEND, EVENT_RESUME, EVENT_SCREEN_RESIZED, EVENT_SUSPEND, EVENT_QUIT));
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(Applet, AQuitFromAHandlerDeliversEachEventOnce) {
    // Quits again for each event, EVENT_QUIT included, yet that event arrives once. The key press
    // queued behind the first quit is still delivered, but no update follows.
    app.onEvent = [](EventId, uint16_t, intptr_t) {
        ICCore::getInstance()->quit(ICCore::QuitReason::Failure);
    };
    driver.keyDown(KEY_1);
    driver.runFrame();
    driver.activate();
    driver.runFrame();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_KEY_DOWN, EVENT_KEY_PRESSED, EVENT_QUIT));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(driver.hasQuit());
    EXPECT_FALSE(handset.window.timerDelayMs);
    // The quit reason becomes the exit code: 1 for Failure, 0 for Normal.
    EXPECT_EQ(driver.close(), 1);
}

TEST_F(Applet, AQuitFromAFrameWaitsUntilTheFrameIsOver) {
    app.onUpdate = [](int32_t) { ICCore::getInstance()->quit(ICCore::QuitReason::Normal); };
    app.onDraw = [this] {
        // Counts drawings here, since onUpdate has been replaced. The frame still draws after the
        // quit, and EVENT_QUIT must not have arrived yet.
        ++updates;
        EXPECT_THAT(app.events, IsEmpty());
    };
    driver.runFrame();
    EXPECT_THAT(takeIds(), ElementsAre(EVENT_QUIT));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(handset.window.timerDelayMs);
    EXPECT_EQ(driver.close(), 0);
}

/// Writes each call that the applet makes as a word.
class NarratedApp : public CApp {
public:
    NarratedApp(std::string& story, Result initResult) : m_story(story), m_initResult(initResult) {}
    // The core must be gone by now, as the expected stories end in the plain word.
    ~NarratedApp() override { m_story += ICCore::getInstance() ? "deleted-before-core" : "deleted"; }

    Result init() override {
        m_story += "init ";
        return m_initResult;
    }
    void shutdown() override {
        // The display and the keys must both be closed before shutdown is called.
        const host::scripted::Window& window = Handset::get().window;
        m_story += window.isDisplayOpen || window.areKeysOpen ? "shutdown-while-open " : "shutdown ";
    }
    void tick() override { m_story += "tick "; }
    bool handleEvent(EventId id, uint16_t /*p1*/, intptr_t /*p2*/) override {
        m_story += id == EVENT_START ? "start " : id == EVENT_QUIT ? "quit " : "other ";
        return true;
    }

private:
    // A reference, because the text is read after the application has been destroyed.
    std::string& m_story;
    Result m_initResult;
};

TEST(EntryPoint, RunsOrFailsAndAlwaysTakesEverythingDown) {
    // An empty story means that no application was constructed, since its destructor would have
    // added a word. A second instance and a failure to register or create the window stop that
    // early. A failed init, display or key setup comes later and still ends in shutdown.
    const struct {
        Fault fault;
        Result initResult;
        bool anotherInstanceRuns;
        int exitCode;
        const char* story;
    } cases[] = {
        {Fault::None, RESULT_OK, false, 0, "init start tick quit tick shutdown deleted"},
        {Fault::None, RESULT_OK, true, 0, ""},
        {Fault::None, RESULT_OUT_OF_MEMORY, false, 1, "init shutdown deleted"},
        {Fault::RegisterClass, RESULT_OK, false, 1, ""},
        {Fault::CreateWindow, RESULT_OK, false, 1, ""},
        {Fault::OpenDisplay, RESULT_OK, false, 1, "init shutdown deleted"},
        {Fault::OpenKeys, RESULT_OK, false, 1, "init shutdown deleted"},
    };
    for (const auto& c : cases) {
        const DebugCapture debug;
        Handset handset;
        handset.window.fault = c.fault;
        handset.window.anotherInstanceRuns = c.anotherInstanceRuns;
        handset.window.script = [&] { handset.window.pump(); };
        std::string story;
        EXPECT_EQ(WinMain({}, [&] { return std::make_unique<NarratedApp>(story, c.initResult); }),
                  c.exitCode);
        EXPECT_EQ(story, c.story);
        EXPECT_EQ(debug.errors.size(), c.fault == Fault::RegisterClass ? 1U : 0U);
        // Passes on an empty list, so the size check above is what demands the message.
        EXPECT_THAT(debug.errors, Each("Error Registering wndClass"));
        EXPECT_FALSE(handset.window.exists || handset.window.procedure || CWinBase::getInstance() ||
                     CApp::getInstance());
    }
}

TEST(EntryPoint, FailsWithoutAnApplication) {
    const Handset handset;
    EXPECT_EQ(WinMain({}, [] { return nullptr; }), 1);
}

} // namespace
