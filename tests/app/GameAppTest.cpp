/*
 * Runs the whole application on a scripted handset with a minimal archive, and checks how it
 * starts, sleeps, turns, handles volume keys and ends. A test prepares the storage, lets the
 * driver run frames, and then looks at the display, speaker, storage and captured debug output.
 * Most tests replace the application's scenes with a spy after the first frame, so that events and
 * updates can be counted without any real scene.
 */
#include "ArchiveBuilder.h"
#include "CAppExecutor.h"
#include "CMenuScreen.h"
#include "CRootNode.h"
#include "FailingAllocation.h"
#include "GameDriver.h"
#include "ICMediaPlayer.h"
#include "ScriptedDebug.h"
#include "SpriteWriter.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stands in for the scenes, and notes what the application tells them.
struct Spy : CNode {
    // Returns true for each event, so the spy counts as having handled it.
    bool handleEvent(EventId id, uint16_t /*p1*/, intptr_t /*p2*/) override {
        events.push_back(id);
        return true;
    }
    Result update(int elapsedMs) override {
        updates.push_back(elapsedMs);
        return RESULT_OK;
    }

    std::vector<EventId> events;
    std::vector<int> updates;
};

/// The application on the least that it can start with.
class SmallArchive : public testing::Test {
protected:
    // One sprite table, one sound and one text are enough for a start. Tests that need other files
    // add or erase them before the first frame.
    SmallArchive() {
        handset.storage.put("kelm2.big", pack::ArchiveBuilder()
                                             .addData(DATA_SPRITE_TABLE, pack::writeSpriteTable({}))
                                             .addSound(SOUND_CARD_DEALT, std::vector<float>(8000))
                                             .addLanguage("en", "English", {{TEXT_YES, "Yes"}})
                                             .build());
    }

    Spy& start() {
        game.emplace(handset);
        // The first frame carries out the start-up and opens the application's own scenes, so it
        // must come before they are removed. The spy therefore sees nothing of the start.
        game->runFrame();
        auto spy = std::make_unique<Spy>();
        // The root node takes over ownership, and the reference stays valid as long as the spy is
        // on it.
        Spy& result = *spy;
        game->getApp().getRootNode().removeAll();
        game->getApp().getRootNode().pushNode(kNoState, std::move(spy));
        return result;
    }

    host::scripted::DebugCapture debug;
    host::scripted::Handset handset;
    // Declared last, so that the game is destroyed before the handset and the debug capture that
    // it works with.
    std::optional<GameDriver> game;
};

TEST_F(SmallArchive, ReadsNothingBeforeItsFirstFrameAndEndsCleanly) {
    game.emplace(handset);
    // Constructing the driver leaves the storage untouched. The first frame reads the archive and
    // creates the two other files.
    EXPECT_EQ(handset.storage.getStepCount(), 0);

    game->runFrame();
    EXPECT_EQ(handset.display.frameCount, 1);
    EXPECT_THAT(handset.storage.getNames(), ElementsAre("kelm2.big", "prefs.dat", "savegame.dat"));
    EXPECT_TRUE(game->findActive<CMenuScreen>());

    // A sound is started so that its silence after close() means something.
    game->getApp().playSound(SOUND_CARD_DEALT);
    EXPECT_EQ(game->close(), 0);
    EXPECT_FALSE(handset.speaker.getSounds().at(0).isAudible());
    EXPECT_EQ(CGameApp::getInstance(), nullptr);
    EXPECT_THAT(debug.assertions, IsEmpty());
}

TEST_F(SmallArchive, SleepsWhileInactiveAndOnlyDrawsInTheFirstFrameAfter) {
    Spy& spy = start();
    game->getApp().playSound(SOUND_CARD_DEALT);
    game->keyDown(KEY_UP);
    game->runFrame(20);

    game->deactivate();
    const int framesBefore = handset.display.frameCount;
    // While inactive, a frame neither draws nor updates, however long it lasted.
    game->runFrame(5000);
    EXPECT_EQ(handset.display.frameCount, framesBefore);
    EXPECT_FALSE(handset.speaker.getSounds().at(0).isAudible());

    game->activate();
    // The first frame after waking draws but passes on no time, so the 40 ms are missing from the
    // updates. The second passes on its 50 ms.
    game->runFrame(40);
    game->runFrame(50);
    EXPECT_EQ(handset.display.frameCount, framesBefore + 2);
    EXPECT_THAT(spy.updates, ElementsAre(20, 50));
    EXPECT_THAT(spy.events, ElementsAre(EVENT_KEY_DOWN, EVENT_KEY_PRESSED, EVENT_SUSPEND, EVENT_RESUME));
    EXPECT_TRUE(handset.speaker.getSounds().at(0).isAudible());
    // The key was pressed before the sleep and no release was sent, so going inactive or coming
    // back must have let go of it.
    EXPECT_FALSE(game->getApp().getKeyMgr().isAnyKeyHeld());
}

TEST_F(SmallArchive, TurningLaysTheScreenOutAfresh) {
    const Spy& spy = start();
    game->turn();
    game->tap(10, 10);
    EXPECT_THAT(spy.events, ElementsAre(EVENT_SCREEN_ROTATED, EVENT_SCREEN_RESIZED, EVENT_PAINT))
        << "and the stylus never reaches a scene";
    EXPECT_EQ(handset.display.lastFrame.mode.size, (host::Size{320, 240}));
    EXPECT_EQ(game->getApp().getPhone().getImageId(LayoutWord::MenuBackgroundImage),
              IMAGE_MENU_BACKGROUND_LANDSCAPE);
}

TEST_F(SmallArchive, TheVolumeKeysStepWithinTheirRangeUnlessSwitchedOff) {
    start();
    // Checks after every series that the media player and the stored options agree on the volume.
    const auto press = [&](KeyCode key, int times) {
        for (int i = 0; i < times; ++i)
            game->pressKey(key);
        EXPECT_EQ(ICMediaPlayer::getInstance()->getVolume(), game->getApp().getOptionsMgr().getVolume());
        return game->getApp().getOptionsMgr().getVolume();
    };
    // Twelve steps are more than the range from 0 to 10 holds, so the result does not depend on
    // the starting volume.
    EXPECT_EQ(press(KEY_VOLUME_UP, 12), 10);
    EXPECT_EQ(press(KEY_VOLUME_DOWN, 3), 7);
    EXPECT_EQ(press(KEY_VOLUME_DOWN, 12), 0);
    game->getApp().setVolumeKeysEnabled(false);
    // Tried upwards, because at volume 0 a step down would change nothing even with the keys
    // enabled.
    EXPECT_EQ(press(KEY_VOLUME_UP, 1), 0);
}

TEST_F(SmallArchive, TheSettingsFileCanShowTextsAsTheirIdentifiers) {
    // Stored before start(), as the setting has to be there when the application starts. The
    // archive's own text for this entry is Yes.
    handset.storage.put("properties.dat", "DUVIDU_TEST_LOCALISATION = true\n");
    start();
    EXPECT_TRUE(game->getApp().getResMgr().pinString(TEXT_YES) == u"0x21ff0169");
}

TEST_F(SmallArchive, WithoutItsArchiveItSaysSoOnceAndFails) {
    handset.storage.erase("kelm2.big");
    game.emplace(handset);
    // Input that arrives before the first frame must not lead to a second report.
    game->keyDown(KEY_SELECT);
    game->turn();
    game->runFrame();

    EXPECT_TRUE(game->hasQuit());
    EXPECT_EQ(game->close(), 1);
    EXPECT_THAT(debug.assertions, ElementsAre(HasSubstr("CGameApp.cpp")));
    EXPECT_THAT(debug.errors, ElementsAre(HasSubstr("kelm2.big")));
    // No preferences or saved game are written after a failed start.
    EXPECT_THAT(handset.storage.getNames(), IsEmpty());
}

TEST_F(SmallArchive, AnAllocationThatFailsEndsTheStartUpInOrder) {
    int failures = 0;
    // Each round that fails raises the number handed to FailingAllocation, and the first round
    // without a failure ends the loop. At that point failures holds the number of rounds that
    // failed.
    for (bool failed = true; failed; failures += failed ? 1 : 0) {
        {
            // The block ends the forced failure before close() runs.
            const FailingAllocation allocation(failures);
            game.emplace(handset);
            failed = allocation.hasFailed();
        }
        EXPECT_EQ(game->close(), failed ? 1 : 0) << "allocation " << failures;
        // Otherwise the next emplace() would destroy this game while the next forced failure is
        // already in place.
        game.reset();
    }
    // Shows that the loop met at least one failure and did not pass on its first round.
    EXPECT_GT(failures, 0);
}

} // namespace
