/*
 * Makes the opponents' resources and puts them into the archive. For each opponent in the cast, a
 * drawing gives the portrait, and a script laid over the common one gives the machine and the
 * archetype. All opponents share one sprite table, so the archetypes are held back with that
 * table's keys, and are resolved and written only after the last opponent has added its parts.
 */
#include "Opponents.h"

#include "Colors.h"
#include "OpponentMachine.h"

namespace pack {
namespace {

constexpr std::string_view kFolder = "opponents/";
constexpr int kPortraitWidth = 90;
constexpr int kPortraitHeight = 100;

/// Where the game looks for each opponent.
struct Seat {
    ResourceId portrait;
    ResourceId archetype;
    ResourceId machine;
};

// Portraits and machines are numbered by the position in the cast, but archetypes are not: the
// first opponent has archetype 3. The number of rows is also the number of opponents that the cast
// must list.
constexpr Seat kSeats[] = {
    {IMAGE_PORTRAIT_0, DATA_ARCHETYPE_3, DATA_ANIMATION_MACHINE_0},
    {IMAGE_PORTRAIT_1, DATA_ARCHETYPE_1, DATA_ANIMATION_MACHINE_1},
    {IMAGE_PORTRAIT_2, DATA_ARCHETYPE_4, DATA_ANIMATION_MACHINE_2},
    {IMAGE_PORTRAIT_3, DATA_ARCHETYPE_5, DATA_ANIMATION_MACHINE_3},
    {IMAGE_PORTRAIT_4, DATA_ARCHETYPE_2, DATA_ANIMATION_MACHINE_4},
    {IMAGE_PORTRAIT_5, DATA_ARCHETYPE_0, DATA_ANIMATION_MACHINE_5},
};

std::string inFolder(const std::string& file) {
    return std::string(kFolder) + file;
}

/// Drops the bits that the screen cannot show, which halves what a part takes in the archive.
Bitmap inScreenColors(Bitmap picture) {
    for (Color& color : picture.pixels)
        color = onScreen(color);
    return picture;
}

class OpponentPacker {
public:
    explicit OpponentPacker(Project& project)
        : m_project(project), m_cast(Entry::load(project, inFolder("cast.toml"))),
          m_common(Entry::load(project, inFolder("common.toml"))) {}

    void run() {
        const std::vector<Entry> opponents = m_cast["opponent"].items();
        // A position in the cast is used as an index into kSeats, so with any other count nothing
        // is packed.
        if (opponents.size() != std::size(kSeats)) {
            m_cast["opponent"].refuse("must list " + std::to_string(std::size(kSeats)) + " opponents");
            return;
        }
        for (size_t i = 0; i < opponents.size(); ++i)
            addOpponent(opponents[i]["id"], i);
        addSprites();
    }

private:
    // The name leads to both the drawing and the script. A refused portrait does not end the work
    // here, so faults in the script come out in the same run.
    void addOpponent(const Entry& id, size_t number) {
        const std::string name = id.text();
        OpponentDrawing drawing(m_project.pathOf(inFolder(name + ".svg")));
        const OpponentDrawing::Cutout& portrait = drawing.cut("portrait");
        if (!portrait.error.empty())
            id.refuse(portrait.error);
        else if (portrait.picture.width != kPortraitWidth || portrait.picture.height != kPortraitHeight)
            id.refuse("its portrait must be " + std::to_string(kPortraitWidth) + " by " +
                      std::to_string(kPortraitHeight) + " pixels");
        else
            m_project.addImage("IMAGE_PORTRAIT_" + std::to_string(number), kSeats[number].portrait,
                               inScreenColors(portrait.picture));

        const OpponentScript script(Entry::load(m_project, inFolder(name + ".toml")), m_common);
        OpponentFigure figure(script, drawing, m_sprites);
        // The machine is built first, because that is what adds its animations to the figure. A
        // contact sheet or an archetype taken earlier would lack them.
        m_project.archive().addData(kSeats[number].machine, writeMachine(buildMachine(script, figure)));
        m_project.addPicture("poses-" + name, figure.contactSheet());
        m_archetypes.push_back(figure.archetype());
    }

    void addSprites() {
        const std::vector<Sprite> table = m_sprites.sprites();
        if (table.size() > kSpriteCount) {
            m_cast["opponent"].refuse("together they need " + std::to_string(table.size()) +
                                      " sprites, and the table holds " + std::to_string(kSpriteCount));
            return;
        }
        ArchiveBuilder& archive = m_project.archive();
        archive.addData(DATA_SPRITE_TABLE, writeSpriteTable(table));
        // The pictures take consecutive ids from here on, in the order in which the sprite table
        // gives them.
        ResourceId image = kFirstSpriteImage;
        for (const Bitmap& picture : m_sprites.pictures())
            archive.addImage(image++, inScreenColors(picture));
        // Archetype i belongs to seat i, because addOpponent appends one for every opponent in the
        // order of the cast, even when the portrait was refused.
        for (size_t i = 0; i < m_archetypes.size(); ++i)
            archive.addData(kSeats[i].archetype, writeArchetype(m_sprites.resolve(m_archetypes[i])));
    }

    Project& m_project;
    Entry m_cast;
    Entry m_common;
    SpriteTable m_sprites;
    std::vector<Archetype> m_archetypes;
};

} // namespace

void packOpponents(Project& project) {
    OpponentPacker(project).run();
}

} // namespace pack
