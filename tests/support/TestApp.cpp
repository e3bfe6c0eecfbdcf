/*
 * Supplies an executor whose frames call a test's hooks. init() makes the singleton registry and
 * the executor before it touches the graphics service, events steer the executor through its
 * states, and shutdown() undoes init() in reverse order.
 */
#include "TestApp.h"

#include "CAppExecutor.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"

class TestApp::Executor : public CAppExecutor {
public:
    explicit Executor(TestApp& app) : m_app(app) {}

private:
    void runFrame() override {
        if (getState() != EXECUTOR_RUNNING)
            return;
        // A frame already marked as drawing only, such as the first after a resume, skips the
        // update.
        if (!isDrawOnly()) {
            if (m_app.onUpdate)
                m_app.onUpdate(getFrameTime());
            ICMediaPlayer::getInstance()->update(getFrameTime());
            // Stays set during onDraw, so executables stepped there see a drawing frame; cleared
            // below for the next update.
            setDrawOnly(true);
        }
        if (m_app.onDraw)
            m_app.onDraw();
        ICGraphics2d::getInstance()->present();
        setDrawOnly(false);
    }

    TestApp& m_app;
};

Result TestApp::init() {
    if (!createSingletonRegistry() || !createExecutor(std::make_unique<Executor>(*this)))
        return RESULT_OUT_OF_MEMORY;
    ICGraphics2d::getInstance()->init();
    return RESULT_OK;
}

void TestApp::shutdown() {
    destroyExecutor();
    destroySingletonRegistry();
}

void TestApp::tick() {
    getExecutor()->tick();
}

bool TestApp::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    events.push_back({id, p1, p2});
    if (id == EVENT_START)
        getExecutor()->start();
    else if (id == EVENT_QUIT)
        getExecutor()->stop();
    else if (id == EVENT_SUSPEND)
        getExecutor()->pause();
    else if (id == EVENT_RESUME)
        getExecutor()->resume();
    else if (id == EVENT_SCREEN_RESIZED)
        ICGraphics2d::getInstance()->reset();
    if (onEvent)
        onEvent(id, p1, p2);
    return true;
}
