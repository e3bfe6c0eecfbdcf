/*
 * Checks how the scripts and drawings of card opponents become sprites, animation frames and a
 * state machine, and how bad input is refused. The fixture writes a cast, a common script and a
 * drawing into a temporary folder, and a test then supplies the doll's own script. From there,
 * build goes through the packing stages one by one and keeps their results in the fixture's
 * fields, while problemsWith runs the whole step and hands back the problems it found. One test
 * needs no folder and checks the byte layout of an archetype directly.
 */
#include "Opponents.h"

#include "OpponentMachine.h"
#include "TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Part = Archetype::Part;

// The order of the layers matters: the frame expected of push lists its parts in reverse, as
// right, left, body. The left layer is mirrored, so the one drawn arm serves both sides. Nothing
// leads from rest to blind here, yet blind is packed and counts towards the limits tested below.
constexpr const char* kCommon = R"(
layers = ["body", "left", "right"]
mirrored = ["left"]
over_wager = ["push"]
[poses]
rest = { body = "torso", left = "arm" }
reach = { right = "arm" }
up = { shift.right = [1, -2] }
[animations]
wait = [[1000]]
push = [[100, "reach"], [200, "reach", "up"]]
[states]
rest = { plays = ["wait"] }
blind = { plays = ["push"], hides_wager = true, on.end = "rest" }
)";

// The arm spans x from 10 to 16, so its mirror image spans -16 to -10. No common pose uses giant;
// one of the refusals puts it into a pose.
constexpr const char* kParts = R"(
<rect id="portrait" x="-45" y="-100" width="90" height="100" fill="#123"/>
<rect id="torso" x="-4" y="-20" width="8" height="18" fill="red"/>
<rect id="arm" x="10" y="-5" width="6" height="3" fill="blue"/>
<rect id="giant" x="-200" width="400" height="3"/>
)";

/// `pattern` once for each number below `count`, with that number in place of every @.
std::string repeated(int count, std::string_view pattern) {
    // For example, repeated(2, "p@,") gives "p0,p1,". A pattern without an @ is simply repeated,
    // as for the six entries of the cast.
    std::string text;
    for (int i = 0; i < count; ++i) {
        for (const char c : pattern)
            text += c == '@' ? std::to_string(i) : std::string(1, c);
    }
    return text;
}

/// A cast of six who are all the same small doll.
class OpponentsTest : public testing::Test {
protected:
    OpponentsTest() {
        // Opening a stream does not create folders, so this has to come before the first write.
        std::filesystem::create_directory(m_folder.getPath() / "opponents");
        write("cast.toml", repeated(6, "[[opponent]]\nid = 'doll'\n"));
        write("common.toml", kCommon);
        draw(kParts);
    }

    void write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the packer reads it. Opening it also empties an older file, so a test
        // can write the same name again.
        std::ofstream(m_folder.getPath() / "opponents" / name) << text;
    }

    void draw(const std::string& parts) const {
        write("doll.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + parts + "</svg>");
    }

    // Each call starts a new Project, so the problems of one script do not mix with those of the
    // next. The drawing and the common files stay as they were last written.
    std::vector<std::string> problemsWith(const std::string& ownScript) const {
        write("doll.toml", ownScript);
        Project project(m_folder.getPath());
        packOpponents(project);
        return project.problems();
    }

    // Script and drawing make the figure, script and figure make the machine, and the figure's
    // archetype is then resolved against m_sprites. The part numbers in m_archetype refer to that
    // table, so the tests read the two together.
    void build(const std::string& ownScript) {
        write("doll.toml", ownScript);
        Project project(m_folder.getPath());
        const OpponentScript script(Entry::load(project, "opponents/doll.toml"),
                                    Entry::load(project, "opponents/common.toml"));
        OpponentDrawing drawing(project.pathOf("opponents/doll.svg"));
        OpponentFigure figure(script, drawing, m_sprites);
        m_machine = buildMachine(script, figure);
        m_archetype = m_sprites.resolve(figure.archetype());
        EXPECT_THAT(project.problems(), IsEmpty());
    }

    TemporaryDirectory m_folder;
    SpriteTable m_sprites;
    Machine m_machine;
    Archetype m_archetype;
};

TEST_F(OpponentsTest, PartsStayWhereTheyWereDrawnAndAMirroredPartSharesItsImage) {
    build("pace = 200");

    // Three sprites come from two pictures, torso and arm, since the mirrored arm uses the picture
    // of the plain one.
    ASSERT_EQ(m_sprites.pictures().size(), 2U);
    const Bytes table = writeSpriteTable(m_sprites.sprites());
    // The table has its full length however few sprites are in use. The twelve bytes compared next
    // are the first three entries.
    EXPECT_EQ(table.size(), 4 * kSpriteCount);
    EXPECT_EQ(Bytes(table.begin(), table.begin() + 12), (Bytes{0, 0, 0, 0x10, 0, 1, 0, 0x20, 0, 1, 2, 0x21}));
    EXPECT_THAT(m_archetype.characters, ElementsAre(Archetype::Character(0b111)));

    // An animation that passes over the wager is number 3, and the numbers below it are playable too.
    ASSERT_EQ(m_archetype.animations.size(), 4U);
    EXPECT_THAT(m_archetype.animations, testing::Each(testing::Not(IsEmpty())));
    // The last step of push takes 200 ms in the script, and pace = 200 halves that to 100 ms.
    const Archetype::Step last = m_archetype.animations[3].back();
    EXPECT_EQ(last.durationMs, 100);
    // The right arm is drawn at 10, -5 and the pose up shifts it by 1, -2 to 11, -7. The left arm
    // is mirrored to -(10 + 6) = -16 and is not shifted. The torso keeps its -4, -20 from the
    // drawing.
    EXPECT_THAT(m_archetype.frames[last.frame],
                ElementsAre(Part{1, 11, -7}, Part{2, -16, -5}, Part{0, -4, -20}));
}

TEST_F(OpponentsTest, AnOpponentsOwnScriptReplacesTheCommonOneNameByName) {
    // The doll's rest replaces the common one, while blind, wait and push still come from the
    // common script. The choice mood turns into two transitions of rest, first to sulk with its
    // chance and condition, then to blind. The state unreachable is left out of the result, as no
    // transition leads to it.
    build(R"(
        [states]
        rest = { plays = ["wait"], on.loses = "mood" }
        sulk = { plays = ["push", "wait"], hides_cards = true, on.end = "rest" }
        unreachable = { plays = ["wait"] }
        [choices]
        mood = [{ to = "sulk", chance = 30, when = ["tilt >= 100"] }, { to = "blind" }]
    )");

    // clang-format off
    EXPECT_EQ(writeMachine(m_machine), (Bytes{
        0, 3,
        1, 2, 0, 0, 0, 0,  0,     8, 30, 2, 1, 0, 5, 3, '1', '0', '0',  8, 100, 1, 0, // rest
        1, 1, 0, 0, 1, 0,  3,     21, 100, 0, 0,  0,                                  // blind
        2, 1, 0, 2, 0, 1,  3, 0,  21, 100, 0, 0,  0, 1,                               // sulk
        1}));
    // clang-format on
}

TEST(ArchetypeWriter, WritesBigEndianFieldsAndDurationsInTensOfMilliseconds) {
    Archetype archetype{{{Part{192, -2, 300}}}, {{{0, 120}}}, {Archetype::Character(0b101)}};
    archetype.characters[0].set(192);

    // The part number 192 takes two bytes, -2 becomes 0xFF, 0xFE, 300 becomes 1, 44 because 300 =
    // 256 + 44, and 120 ms becomes 12.
    Bytes expected{0, 1, 1, 0, 192, 0xFF, 0xFE, 1, 44, 0, 1, 1, 0, 0, 0, 12, 1, 0, 0, 0, 5};
    // A character's sprites are stored eight to a byte, the lowest first: 0b101 is the 5 above,
    // and sprite 192 is bit 0 of byte 192 / 8 = 24. The 23 zeros are the bytes between them.
    expected.resize(expected.size() + 23);
    expected.push_back(1);
    EXPECT_EQ(writeArchetype(archetype), expected);
}

TEST_F(OpponentsTest, RefusesNamingTheFileAndTheEntry) {
    // Stops in the middle of an assignment, and a case appends the list that choices.c is to hold.
    // The new rest leads to that choice, which makes the states in the list reachable.
    const std::string viaChoice = "states.rest = { plays = ['wait'], on.wins = 'c' }\nchoices.c = ";
    // Several cases go just past a limit. A hundred choices and the one transition of blind make
    // 101; 23 extra states with rest and blind make 25. A chance of 99 leaves blind without a sure
    // way out. The last case waits for push, 100 + 200 ms, and then for long, which nests wait,
    // 1000 + 800 ms: 2100 ms in all.
    const std::pair<std::string, std::string> cases[] = {
        {"posse = 1", "doll.toml: posse: is not a known setting"},
        {"poses.reach.right = 'leg'", "poses.reach.right: doll.svg: draws nothing with the id \"leg\""},
        {"poses.reach.right = 'giant'", "\"giant\" reaches too far"},
        {"poses.reach.tail = 'arm'", "poses.reach.tail: there is no \"tail\" among the layers"},
        {"poses.up.shift.right = [1]", "poses.up.shift.right: must be [x, y]"},
        {"animations.push = [[100, 'hop']]", "animations.push[0][1]: there is no \"hop\" under [poses]"},
        {"animations.push = ['push']", "animations.push[0]: nests animations too deeply"},
        {"animations.push = []", "animations.push: must have from 1 to 127 steps"},
        {"animations.wait = [" + repeated(128, "[10],") + "]", "must have from 1 to 127 steps"},
        {"animations.wait = [[40000], [40000]]", "animations.wait: lasts more than 60000 ms"},
        {"over_wager = [" + repeated(7, "'push',") + "]", "over_wager: has more than 6"},
        {"states.rest.plays = ['jig']", "states.rest.plays[0]: there is no \"jig\" under [animations]"},
        {"states.rest.plays = [" + repeated(11, "'wait',") + "]", "has more than 10 animations"},
        {"states.rest = { plays = ['wait'], on.sneezes = 'blind' }", "on.sneezes: is not an event"},
        {"states.rest = { plays = ['wait'], on.wins = 'gloat' }", "there is no \"gloat\" under [states]"},
        {viaChoice + "[{ to = 'blind', when = ['luck > 3'] }]", "choices.c[0].when[0]: must compare"},
        {viaChoice + "[{ to = 'blind', when = [" + repeated(6, "'tilt > @',") + "] }]",
         "more than 5 conditions"},
        {viaChoice + "[" + repeated(100, "{ to = 'blind' },") + "]", "has 101 transitions, and may have 100"},
        {viaChoice + "[" + repeated(23, "{ to = 's@' },") + "]\n" +
             repeated(23, "states.s@ = { plays = ['push'], on.end = 'rest' }\n"),
         "doll.toml: the machine has 25 states, and may have 24"},
        {"states.blind.plays = ['push']", "states.blind: cannot be sure to return to rest"},
        {"states.blind = { plays = ['push'], on.end = 'blind' }", "states.blind: cannot be sure to return"},
        {"states.blind = { plays = ['push'], on.end = 'c' }\nchoices.c = [{ to = 'rest', chance = 99 }]",
         "states.blind: cannot be sure to return"},
        {"states.blind = { plays = ['push'], on.end = 'more' }\n"
         "states.more = { plays = ['long'], on.end = 'rest' }\nanimations.long = ['wait', [800]]",
         "states.blind: keeps the dealer waiting for up to 2100 ms"},
    };
    // With an empty script of its own the doll packs without a problem, so whatever a case reports
    // comes from the text of that case.
    EXPECT_THAT(problemsWith(""), IsEmpty());
    for (const auto& [script, problem] : cases)
        EXPECT_THAT(problemsWith(script), Contains(HasSubstr(problem))) << script;
}

TEST_F(OpponentsTest, RefusesAPortraitOfAnotherSize) {
    // This drawing has neither torso nor arm, though the common poses name them, so the check
    // leaves room for further problems.
    draw(R"(<rect id="portrait" y="-100" width="70" height="100"/>)");
    EXPECT_THAT(problemsWith(""), Contains(HasSubstr("opponent[0].id: its portrait must be 90 by 100")));
}

TEST_F(OpponentsTest, RefusesOneSpriteMoreThanTheTableHolds) {
    // The doll has three sprites already, and each of these parts adds itself and its mirror image.
    constexpr int kExtraParts = 98;
    draw(kParts + repeated(kExtraParts, R"svg(<rect id="p@" width="1" height="1" fill="rgb(@,0,0)"/>)svg"));
    // As left is mirrored, each of these poses needs its part both ways round, which makes 98 * 2
    // + 3 = 199 sprites. Playing them all in wait takes 98 steps, within the 127 allowed.
    const std::string full = repeated(kExtraParts, "poses.p@ = { left = 'p@', right = 'p@' }\n") +
                             "animations.wait = [" + repeated(kExtraParts, "[10, 'p@'],") + "]\n";

    EXPECT_THAT(problemsWith(full), IsEmpty());
    // On the mirrored left layer the torso needs a mirror image too, and that is the 200th sprite.
    EXPECT_THAT(problemsWith(full + "poses.up.left = 'torso'"),
                ElementsAre(HasSubstr("cast.toml: opponent: together they need 200 sprites")));
}

} // namespace
} // namespace pack
