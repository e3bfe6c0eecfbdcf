/*
 * Tests the life of singletons and the executor's states, clock and shutdown. Tests that need
 * services build a TestPlatform, whose driver creates and closes the application; others use a
 * bare RecordingExecutor, moved on by the scripted clock. The singleton and executor tests check
 * who deletes what by counting constructions, destructions and exits.
 */
#include "CAppExecutor.h"
#include "CExecutableRegistry.h"
#include "ICFileMgr.h"
#include "ICGraphics2d.h"
#include "ICMediaPlayer.h"
#include "ScriptedClock.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using host::scripted::advanceClock;
using testing::ElementsAre;

// Checked at compile time, so a changed id stops the build.
static_assert(CPriorityClass::kClassId == 0xE9B2E9C7 && CAppExecutor::kClassId == 0x2E3C54F6);

class CountedSingleton : public CSingleton {
public:
    static constexpr ClassId kClassId = hashString("CountedSingleton");
    static inline int count = 0;

    explicit CountedSingleton(ClassId key = kClassId) : CSingleton(key) { ++count; }
    ~CountedSingleton() override { --count; }
};

TEST(Singletons, AreMadeOnceAndAllDeletedAtShutdown) {
    TestPlatform platform;
    EXPECT_EQ(CSingleton::find(CountedSingleton::kClassId), nullptr);
    const CountedSingleton* first = CSingleton::findOrCreate<CountedSingleton>();
    EXPECT_EQ(CSingleton::findOrCreate<CountedSingleton>(), first);
    // A second object with the same key ends the program. The death test runs in a process of its
    // own, so the count here stays at 1.
    EXPECT_DEATH(CountedSingleton(), "CSingleton");

    // Nobody here keeps or deletes these 99 objects: construction registers them, and closing the
    // driver deletes them. With the first one they make 100.
    for (ClassId key = 1; key < 100; ++key)
        new CountedSingleton(key);
    EXPECT_EQ(CountedSingleton::count, 100);
    platform.driver.close();
    EXPECT_EQ(CountedSingleton::count, 0);
}

TEST(Singletons, ADeletedServiceIsMadeAnew) {
    const TestPlatform platform;
    ASSERT_NE(ICGraphics2d::getInstance()->getRenderSurface(), nullptr);
    platform.app.destroySingleton(ICGraphics2d::kClassId);
    EXPECT_EQ(CSingleton::find(ICGraphics2d::kClassId), nullptr);
    // The new instance has no surface, because init() was called by TestApp on the old one.
    EXPECT_EQ(ICGraphics2d::getInstance()->getRenderSurface(), nullptr);
    EXPECT_EQ(CSingleton::find(ICGraphics2d::kClassId), ICGraphics2d::getInstance());
}

// No TestPlatform here, so there is no application to hold the singletons.
TEST(Singletons, NeedAnApplication) {
    EXPECT_FALSE(ICFileMgr::getInstance() || ICGraphics2d::getInstance() || ICMediaPlayer::getInstance());
    EXPECT_DEATH(CountedSingleton(), "CSingleton");
}

class RecordingExecutor : public CAppExecutor {
public:
    std::vector<ExecutorState> states;
    Result initResult = RESULT_OK;
    int exits = 0;

private:
    void runFrame() override { states.push_back(getState()); }
    Result onInit() override { return initResult; }
    void onExit() override { ++exits; }
};

TEST(Executor, MeasuresAndCapsEachFrameAcrossTheClocksWrap) {
    // Adding the first 30 ms takes the counter past its maximum to 19, yet the frame must still
    // measure 30.
    host::scripted::setTickCount(UINT32_MAX - 10);
    RecordingExecutor executor;
    executor.start();
    // The time passed, then the expected milliseconds, capped at 1000, then the same in 1024ths of
    // a second, rounded down: 999 * 1024 / 1000 gives 1022. The case 0x90000000 would be negative
    // as a signed number and must still reach the cap.
    const std::tuple<uint32_t, int32_t, int32_t> cases[] = {
        {30, 30, 30},       {500, 500, 512},          {999, 999, 1022},
        {1500, 1000, 1024}, {0x90000000, 1000, 1024}, {0, 0, 0}};
    for (const auto& [passed, milliseconds, seconds] : cases) {
        advanceClock(passed);
        executor.tick();
        EXPECT_EQ(executor.getFrameTime(), milliseconds);
        EXPECT_EQ(executor.getFrameTimeSeconds(), seconds);
    }
}

TEST(Executor, CallsTheFrameBodyInEveryState) {
    RecordingExecutor executor;
    executor.start();
    executor.tick();
    executor.pause();
    executor.resume();
    executor.tick();
    executor.stop();
    executor.tick();
    // Seven calls give seven entries, so start, pause, resume and stop each run the frame body
    // once themselves, without a tick.
    EXPECT_THAT(executor.states,
                ElementsAre(EXECUTOR_STARTING, EXECUTOR_RUNNING, EXECUTOR_PAUSED, EXECUTOR_RESUMING,
                            EXECUTOR_RUNNING, EXECUTOR_STOPPED, EXECUTOR_STOPPED));
}

TEST(Executor, AfterAResumeItDrawsOnceAndThenMeasuresFromTheResume) {
    TestPlatform platform;
    std::vector<int32_t> updates;
    platform.app.onUpdate = [&](int32_t elapsedMs) { updates.push_back(elapsedMs); };
    platform.driver.deactivate();
    platform.driver.activate();
    // This frame only draws, so its 700 ms reach no update and are not added to the next one.
    platform.driver.runFrame(700);
    platform.driver.runFrame(30);
    platform.driver.runFrame(40);
    EXPECT_THAT(updates, ElementsAre(30, 40));
}

TEST(Executor, ItsHooksFrameTheRegistrysLife) {
    RecordingExecutor executor;
    executor.initResult = RESULT_OUT_OF_MEMORY;
    EXPECT_FALSE(executor.init());
    executor.initResult = RESULT_OK;
    EXPECT_TRUE(executor.init() && executor.getRegistry());
    executor.shutdown();
    executor.shutdown();
    // Neither the failed init nor the second shutdown adds an exit.
    EXPECT_EQ(executor.exits, 1);
    EXPECT_EQ(executor.getRegistry(), nullptr);
}

/// Notes, as the registry that holds it is deleted, whether the executor still offers that registry.
class RegistryWatch : public CRegistry::Accelerator {
public:
    RegistryWatch(const CAppExecutor& executor, bool& offered) : m_executor(executor), m_offered(offered) {}
    // Runs while the registry is being deleted, possibly inside the executor's destructor; by then
    // the executor must no longer hand that registry out.
    ~RegistryWatch() override { m_offered = m_executor.getRegistry() != nullptr; }

    void add(CSystemElement& /*element*/) override {}
    bool remove(CSystemElement& /*element*/) override { return false; }
    void clear() override {}
    bool find(ClassId /*type*/, Handle /*handle*/, CSystemElement*& /*found*/) override { return false; }

private:
    const CAppExecutor& m_executor;
    bool& m_offered;
};

TEST(Executor, ItsDestructionShutsItDownUnlessThatIsDone) {
    for (const bool shutDownFirst : {false, true}) {
        // Starts as true, so the test also fails when the watch is not destroyed at all.
        bool offeredWhileDeleted = true;
        {
            RecordingExecutor executor;
            ASSERT_TRUE(executor.init());
            executor.getRegistry()->setAccelerator(
                std::make_unique<RegistryWatch>(executor, offeredWhileDeleted));
            if (shutDownFirst)
                executor.shutdown();
        }
        EXPECT_FALSE(offeredWhileDeleted) << (shutDownFirst ? "shut down first" : "only destroyed");
    }
}

} // namespace
