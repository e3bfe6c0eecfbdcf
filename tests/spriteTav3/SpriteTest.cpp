/*
 * Runs the sprite code end to end on a small scripted archive and compares what it draws with rows
 * of text. The fixture stores one figure of letter images as archetypes 0 and 5. A typical test
 * opens the archive, queues a character's images, loads them within a time budget and draws
 * through the presenter, in that order. The death tests feed in damaged or absent data and look
 * for the assertion text.
 */
#include "AllocationCounter.h"
#include "ArchiveBuilder.h"
#include "CResMgr.h"
#include "Canvas.h"
#include "ST_Home.h"
#include "ST_Lookup.h"
#include "ST_Presenter.h"
#include "ScriptedClock.h"
#include "ScriptedDebug.h"
#include "SpriteWriter.h"

#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr const char* kAssertion = "ASSERT FAILED";
constexpr uint32_t kAmpleBudgetMs = 100;

enum SpriteId : int16_t { Body, Arm, MirroredArm, TransposedArm, Lost, Hat = kImageSpriteCount - 1 };
enum CharacterId { Plain, Hatted, Broken };
enum AnimationId { Wave, Empty };

// The fields are the image's offset from kFirstSpriteImage, the flags, the size of the group and
// the place in it. The three arms form one group on image 1. Body keeps the defaults and shows
// image 0; Lost names image 9, which the archive does not hold.
std::vector<pack::Sprite> makeSprites() {
    std::vector<pack::Sprite> sprites(kImageSpriteCount);
    sprites[Arm] = {1, 0, 3, 0};
    sprites[MirroredArm] = {1, pack::Sprite::kMirrored, 3, 1};
    sprites[TransposedArm] = {1, pack::Sprite::kTransposed, 3, 2};
    sprites[Lost].image = 9;
    sprites[Hat].image = 2;
    return sprites;
}

// A frame lists its parts as sprite, x and y with the front one first: Arm at x 1 covers the B of
// the body. An animation entry is a frame and its duration, so Wave lasts 600 in all. A character
// is the set of sprites to load.
pack::Archetype makeFigure() {
    pack::Archetype figure;
    figure.frames = {
        {{Arm, 1, 0}, {Body, 0, 0}, {Hat, 0, -1}}, {{MirroredArm, 0, 0}}, {{TransposedArm, 0, 0}}};
    figure.animations = {{{0, 100}, {1, 200}, {2, 300}}, {}};
    figure.characters.resize(3);
    figure.characters[Plain].set(Body).set(Arm).set(MirroredArm);
    figure.characters[Hatted].set(Body).set(TransposedArm).set(Hat);
    figure.characters[Broken].set(Body).set(Lost);
    return figure;
}

// The members depend on those declared above them: resources takes the blitter of canvas, home
// takes resources and presenter takes home. The constructor only fills the archive; nothing is
// opened before construct.
class Sprites : public testing::Test {
protected:
    Sprites() {
        archive.addImage(kFirstSpriteImage, sketch({"AB", "CD"}))
            .addImage(kFirstSpriteImage + 1, sketch({"xyz"}))
            .addImage(kFirstSpriteImage + 2, sketch({"^"}))
            .addData(DATA_SPRITE_TABLE, pack::writeSpriteTable(makeSprites()))
            .addData(DATA_ARCHETYPE_0, writeArchetype(makeFigure()))
            .addData(DATA_ARCHETYPE_5, writeArchetype(makeFigure()));
    }

    // The archive is built here and not in the constructor, so a test can still add or replace
    // entries first.
    void construct() {
        canvas.getPlatform().handset.storage.put("sprites.big", archive.build());
        ASSERT_TRUE(resources.open(u"sprites.big"));
        home.construct();
    }

    void load(int archetype, int character) {
        home.loadArchetypeCharacter(archetype, character);
        bool failed = true;
        home.loadPendingImages(kAmpleBudgetMs, failed);
        ASSERT_FALSE(failed);
        ASSERT_EQ(home.getWaitingCount(), 0);
    }

    std::vector<int> getLoadedSprites() const {
        std::vector<int> loaded;
        for (int sprite = 0; sprite < kImageSpriteCount; ++sprite) {
            if (home.getImageSprite(sprite).image)
                loaded.push_back(sprite);
        }
        return loaded;
    }

    /// With the figure's origin in the middle of the screen.
    Sketch drawFigure() {
        canvas.clear();
        // Offset and position add up: 1 + 3 gives column 4, and 3 - 1 gives row 2.
        presenter.setOffset(1, 3);
        presenter.drawAt(3, -1);
        return canvas.getSketch();
    }

    Canvas canvas{8, 4};
    pack::ArchiveBuilder archive;
    CResMgr resources{canvas.getBlitter()};
    ST_Home home{resources};
    ST_Presenter presenter{home};
};
using SpritesDeathTest = Sprites;

TEST_F(Sprites, ASpentBudgetEndsTheCallAfterOneImage) {
    construct();
    home.loadArchetypeCharacter(0, Plain);
    home.loadArchetypeCharacter(0, Plain);
    home.loadArchetypeCharacter(5, Plain);
    EXPECT_EQ(home.getWaitingCount(), 3);

    // The clock stands still at its highest value, where start plus a budget of 1 would wrap to 0.
    // A budget of 0 is spent at once but still gets one image; a budget of 1 is not spent and gets
    // the rest.
    host::scripted::setTickCount(UINT32_MAX);
    bool failed = true;
    EXPECT_TRUE(home.loadPendingImages(0, failed));
    EXPECT_THAT(getLoadedSprites(), ElementsAre(Body));
    EXPECT_FALSE(home.loadPendingImages(1, failed));
    EXPECT_THAT(getLoadedSprites(), ElementsAre(Body, Arm, MirroredArm));
    EXPECT_TRUE(home.loadPendingImages(1, failed));
    EXPECT_FALSE(failed);
}

TEST_F(Sprites, ABudgetThatRunsOutLeavesTheRestForTheNextCall) {
    constexpr uint32_t kMsPerImage = 50;
    construct();
    home.loadArchetypeCharacter(0, Plain);
    home.loadArchetypeCharacter(0, Hatted);

    host::scripted::setTickCount(UINT32_MAX - 2 * kMsPerImage); // The count wraps during the first call.
    host::scripted::setTimePerReading(kMsPerImage);
    bool failed = true;
    EXPECT_TRUE(home.loadPendingImages(2 * kMsPerImage, failed));
    EXPECT_THAT(getLoadedSprites(), ElementsAre(Body, Arm));
    // Each reading adds 50. Two images spent the budget of 100 above, but 100 is still below 101,
    // so this call reaches the third and last one.
    EXPECT_FALSE(home.loadPendingImages(2 * kMsPerImage + 1, failed));
    EXPECT_THAT(getLoadedSprites(), ElementsAre(Body, Arm, MirroredArm, TransposedArm, Hat));
    EXPECT_FALSE(failed);
    host::scripted::setTimePerReading(0);
}

TEST_F(Sprites, AGroupSharesOneImage) {
    construct();
    load(0, Plain);
    EXPECT_FALSE(home.findGroupImage(Arm, kSpriteTransposed));
    EXPECT_FALSE(home.findGroupImage(Arm, kSpriteUpsideDown));

    home.loadArchetypeCharacter(0, Hatted);
    // Body is already loaded and TransposedArm takes the image that its group holds, so only Hat
    // waits. The three references are those of the three arms.
    EXPECT_EQ(home.getWaitingCount(), 1);
    EXPECT_EQ(home.findGroupImage(Arm, kSpriteTransposed), home.getImageSprite(Arm).image);
    EXPECT_EQ(home.getImageSprite(Arm).image.getReferenceCount(), 3);
    EXPECT_THAT(home.getImageInfo(MirroredArm), testing::FieldsAre(kFirstSpriteImage + 1, 3, 1));
    EXPECT_THAT(home.getImageInfo(TransposedArm), testing::FieldsAre(kFirstSpriteImage + 1, 1, 3));
}

TEST_F(Sprites, AMissingImageFailsAndGoesOnWaiting) {
    construct();
    // Body loads, while Lost, whose id is the 4 in the message, stays queued. This failure is
    // logged and the process goes on.
    home.loadArchetypeCharacter(0, Broken);
    host::scripted::DebugCapture debug;
    bool failed = false;
    EXPECT_FALSE(home.loadPendingImages(kAmpleBudgetMs, failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(home.getWaitingCount(), 1);
    EXPECT_THAT(debug.lines,
                testing::Contains("ASSERT FAILURE: Failed somehow to load image for imagespriteID :4"));
}

TEST_F(Sprites, AnImageGoesWithTheLastCharacterThatUsesIt) {
    construct();
    load(0, Plain);
    load(0, Hatted);
    load(5, Hatted);
    // These copies outlive the home's own, so a count of 1 at the end shows that the home has let
    // go.
    const ST_ImageHandle body = home.getImageSprite(Body).image.copy();
    const ST_Array<int32_t> durations = home.getArchetype(5).animations[Wave].durations;

    home.dumpArchetypeCharacter(0, Plain);
    // Hatted still needs archetype 0. After the second dump only the sprites that Hatted uses in
    // archetype 5 are left.
    EXPECT_TRUE(home.getArchetype(0).loaded);
    home.dumpArchetypeCharacter(0, Hatted);
    EXPECT_TRUE(home.getArchetype(0).frames.isNull());
    EXPECT_THAT(getLoadedSprites(), ElementsAre(Body, TransposedArm, Hat));

    load(0, Plain);
    home.dumpAllArchetypeCharacters();
    EXPECT_THAT(getLoadedSprites(), testing::IsEmpty());
    EXPECT_EQ(body.getReferenceCount(), 1);
    EXPECT_EQ(durations.getReferenceCount(), 1);
    for (const ResourceId id : {DATA_SPRITE_TABLE, DATA_ARCHETYPE_0, DATA_ARCHETYPE_5, kFirstSpriteImage})
        EXPECT_EQ(resources.getReferenceCount(id), 0);
}

// The comparison is exact, so the number, order and wording of the lines all matter. The images
// are queued but not loaded here, and the last check shows that destroy empties the queue as well.
TEST_F(Sprites, TracesItsMainOperations) {
    host::scripted::DebugCapture debug;
    construct();
    home.loadArchetypeCharacter(5, Plain);
    presenter.stopAnimation();
    home.destroy();
    const std::vector<std::string> expected{
        R"(\_/ SPRITETAV \_/: construct() begin)",
        R"(/^\ SPRITETAV /^\: initialize() return)",
        R"(\_/ SPRITETAV \_/: loadArchetypeCharacter() begin - 5,0)",
        " |  SPRITETAV  | : loadArchetypeCharacter() loading positional and replacement data for archetype "
        ":5",
        " |  SPRITETAV  | : loadArchetypeCharacter() loading images for character - 0",
        R"(/^\ SPRITETAV /^\: loadArchetypeCharacter() return)",
        R"(\_/ SPRITETAV \_/: setAnimation() begin with animation  - -1)",
        R"(/^\ SPRITETAV /^\: setAnimation() return)",
        R"(\_/ SPRITETAV \_/: dumpAllArchetypeCharacters() begin)",
        R"(\_/ SPRITETAV \_/: dumpArchetypeCharacter() begin :5,0)",
        R"(\_/ SPRITETAV \_/: dumpArchetypeCharacter()  dumping archetype - 5)",
        R"(/^\ SPRITETAV /^\: dumpArchetypeCharacter() return)",
        R"(/^\ SPRITETAV /^\: dumpAllArchetypeCharacters() return)",
    };
    EXPECT_EQ(debug.lines, expected);
    EXPECT_EQ(home.getWaitingCount(), 0);
}

TEST_F(Sprites, AFigureIsTurnedAboutItsOrigin) {
    construct();
    load(0, Plain);
    // No character has both Arm and Hat, so both must be loaded for frame 0 to show whole.
    load(0, Hatted);
    // Mirroring places a part at -x - width: Arm at 1 and 3 wide starts at -4, which is column 0.
    // Upside down does the same with y and height. Transposing exchanges x and y, so Hat goes to
    // -1, 0 and Arm to 0, 1.
    const struct {
        int entry;
        ST_Transform flags;
        Sketch expected;
    } cases[] = {
        {0, kSpriteUnturned, {"........", "....^...", "....Axyz", "....CD.."}},
        {0, kSpriteMirrored, {"........", "...^....", "zyxA....", "..DC...."}},
        {0, kSpriteUpsideDown, {"....CD..", "....Axyz", "....^...", "........"}},
        {0, kSpriteTransposed, {"........", "........", "...^AB..", "....xyz."}},
        {1, kSpriteUnturned, {"........", "........", "....zyx.", "........"}},
        {1, kSpriteMirrored, {"........", "........", ".xyz....", "........"}},
        // A transposed sprite is placed by its exchanged size, and takes the other flip.
        {2, kSpriteMirrored, {"........", "........", "...xyz..", "........"}},
        {2, kSpriteUpsideDown | kSpriteTransposed, {"........", "........", ".zyx....", "........"}},
    };
    for (const auto& pose : cases) {
        presenter.setAnimation(Wave, pose.flags, false);
        presenter.seekFrame(pose.entry);
        EXPECT_EQ(drawFigure(), pose.expected) << "case " << &pose - cases;
    }
}

TEST_F(Sprites, APresenterPlaysStopsAndKeepsItsSettings) {
    construct();
    load(5, Plain);
    presenter.setArchetypeCharacter(5, Plain);
    presenter.setAnimation(Wave, kSpriteMirrored, true);
    presenter.update(100);
    EXPECT_EQ(drawFigure()[2], ".xyz....");
    presenter.reverse();
    presenter.update(1);
    EXPECT_THAT(drawFigure(), ElementsAre("........", "........", "zyxA....", "..DC...."));

    presenter.stopAnimation();
    presenter.update(50);
    EXPECT_EQ(presenter.getTimeline().getPosition(), 99);
    EXPECT_THAT(drawFigure(), Each("........"));
    presenter.changeAnimation(Empty);
    EXPECT_THAT(drawFigure(), Each("........"));

    presenter.changeAnimation(Wave);
    // The change keeps mirroring and looping: 650 wraps at 600 to 50, in entry 0, where a single
    // run would have ended in entry 2.
    presenter.update(650);
    // The clip covers columns 1 and 2 of rows 0 to 2, which leaves yx of zyxA. The plain draw then
    // uses the offset alone: the origin is at 1, 3 and only A falls on the screen.
    presenter.drawClipped(3, -1, {1, 0, 2, 3});
    presenter.draw();
    EXPECT_THAT(canvas.getSketch(), ElementsAre("........", "........", ".yx.....", "A......."));
}

TEST_F(Sprites, PlayingAndDrawingAllocateNothing) {
    construct();
    load(0, Plain);
    presenter.setAnimation(Wave, kSpriteMirrored, true);
    // Counting starts after the loading, which may allocate. The update by 700 wraps to 100, so
    // the opaque pass draws entry 0 and the pass at alpha 100 draws entry 1.
    const AllocationCounter allocations;
    for (const int alpha : {255, 100}) {
        canvas.getBlitter().setDrawAlpha(static_cast<uint8_t>(alpha));
        presenter.drawAt(4, 2);
        presenter.update(700);
    }
    EXPECT_EQ(allocations.getCount(), 0U);
}

TEST_F(Sprites, ADrawContextFillsFromItsOrigin) {
    ST_DrawContext context({}, 1, 0);
    context.setColor(0, 0, 'a');
    context.fillRect(0, 0, 2, 1);
    // Moves add up: the origin goes from 1 to 4, so the next rectangle fills columns 5 and 6.
    context.moveOrigin(3, 0);
    context.setColor('b');
    context.fillRect(1, 0, 2, 1);
    EXPECT_EQ(canvas.getSketch()[0], ".aa..bb.");
}

TEST_F(Sprites, GathersBoundsAndTestsPoints) {
    ST_Bounds& bounds = home.getBounds();
    bounds.add({-90, -90, 500, 500});
    bounds.reset();
    bounds.add({-5, 10, 10, 10});
    bounds.add({0, 2, 20, 3});
    EXPECT_EQ(bounds.getRect(), CRect(-5, 2, 25, 18));

    presenter.setOffset(100, 200);
    const auto hit = [this](int x, int y) {
        // Rectangles are relative to the presenter's offset and reach 2 further on each side. The
        // far edges are exclusive: 8 + 10 + 2 puts 19 inside and 20 outside. At 6, 6 both
        // rectangles match and the later one wins.
        home.getPointTest().begin(100 + x, 200 + y, 2, presenter);
        home.getPointTest().test({0, 0, 10, 10}, 1);
        home.getPointTest().test({8, 8, 10, 10}, 2);
        return home.getPointTest().getResult();
    };
    EXPECT_THAT((std::vector{hit(-2, -2), hit(6, 6), hit(19, 19)}), ElementsAre(1, 2, 2));
    EXPECT_THAT((std::vector{hit(-3, 0), hit(0, -3), hit(20, 19), hit(19, 20)}), Each(ST_PointTest::kNoHit));
}

TEST_F(Sprites, LooksUpRecordsAndKeysets) {
    struct Record {
        int16_t code;
        int16_t value;
    };
    ST_Array<Record> records(3);
    std::ranges::copy(std::vector<Record>{{-4, 0}, {2, 0}, {9, 0}}, records.begin());
    EXPECT_EQ(findRecordByCode(records, -4), 0);
    EXPECT_EQ(findRecordByCode(records, 9), 2);
    EXPECT_EQ(findRecordByCode(records, 3), kCodeNotFound);
    EXPECT_EQ(findRecordByCode(ST_Array<Record>(), 3), kCodeNotFound);

    constexpr ResourceId kKeyset = 0x05000001;
    archive.addKeyset(kKeyset, {7, 8});
    construct();
    const ST_Array<ResourceId> keys = readKeysetKeys(resources, kKeyset);
    EXPECT_THAT(std::vector(keys.begin(), keys.end()), ElementsAre(7, 8));
}

TEST_F(SpritesDeathTest, ADamagedResourceStopsAtAnAssertion) {
    const auto big = [] { return pack::ByteWriter(std::endian::big); };
    // Each damaged archetype ends with one good character, so that nothing else can be what stops the load.
    const auto withCharacter = [](pack::ByteWriter& data) { return data.u8(1).zeros(28).take(); };
    // The last of a sprite's four bytes holds the group's size in its high half and the place in
    // it in its low half. Sprite 0 at place 1 would start its group at -1; Hat as the first of two
    // would end it past the table.
    const auto withGroup = [](int sprite, uint8_t group) {
        pack::Bytes table = pack::writeSpriteTable({});
        table[sprite * 4 + 3] = group;
        return table;
    };
    // A frame is a part count and, for each part, a sprite and four bytes of position. An
    // animation is an entry count and pairs of frame and duration, so "no such frame" asks for
    // frame 1 where only frame 0 exists.
    const struct {
        const char* fault;
        ResourceId id;
        pack::Bytes payload;
    } cases[] = {
        {"short sprite table", DATA_SPRITE_TABLE, pack::Bytes(kImageSpriteCount * 4 - 1)},
        {"group before the table", DATA_SPRITE_TABLE, withGroup(0, 0x21)},
        {"group beyond the table", DATA_SPRITE_TABLE, withGroup(Hat, 0x20)},
        {"negative frame count", DATA_ARCHETYPE_0, withCharacter(big().u16(-1).u16(0))},
        {"negative part count", DATA_ARCHETYPE_0, withCharacter(big().u16(1).u8(-1).u16(0))},
        {"no such sprite", DATA_ARCHETYPE_0, withCharacter(big().u16(1).u8(1).u16(199).zeros(4).u16(0))},
        {"negative sprite", DATA_ARCHETYPE_0, withCharacter(big().u16(1).u8(1).u16(-1).zeros(4).u16(0))},
        {"no such frame", DATA_ARCHETYPE_0, withCharacter(big().u16(1).u8(0).u16(1).u8(1).u16(1).u16(10))},
        {"short character", DATA_ARCHETYPE_0, big().u16(0).u16(0).u8(1).zeros(27).take()},
    };
    const pack::ArchiveBuilder sound = archive;
    for (const auto& damaged : cases) {
        archive = sound;
        archive.addData(damaged.id, damaged.payload);
        // The statement runs in a child process, so the fixture here stays unopened for the next
        // case. It includes construct because a damaged sprite table may already stop that call.
        EXPECT_DEATH((construct(), home.loadArchetypeCharacter(0, 0)), kAssertion) << damaged.fault;
    }
}

TEST_F(SpritesDeathTest, WhatIsMissingOrNotLoadedStopsAtAnAssertion) {
    construct();
    EXPECT_DEATH(home.loadArchetypeCharacter(1, Plain), kAssertion);
    EXPECT_DEATH(home.loadArchetypeCharacter(kArchetypeCount, Plain), kAssertion);
    EXPECT_DEATH(home.loadArchetypeCharacter(0, Broken + 1), kAssertion);
    EXPECT_DEATH(presenter.draw(), kAssertion);

    load(0, Plain);
    EXPECT_DEATH(presenter.changeAnimation(Empty + 1), kAssertion);
    // Archetype 0 is loaded by now, but only for Plain.
    presenter.setCharacter(Hatted);
    EXPECT_DEATH(presenter.draw(), kAssertion);
}

} // namespace
