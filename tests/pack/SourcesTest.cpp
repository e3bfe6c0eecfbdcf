/*
 * Checks the packing of texts, font, images and sounds against a scratch copy of the real assets.
 * A typical test overwrites a manifest or a drawing, runs one step through ScratchAssets::run and
 * compares the problems or pictures of the Project it gets back. In the tables of refusals one
 * copy serves for all the cases, so each round rewrites the file it spoils. Where the check is
 * ElementsAre, a case has to cause exactly one problem; Contains allows others beside it.
 */
#include "Entry.h"
#include "Images.h"
#include "ScratchAssets.h"
#include "Sounds.h"
#include "Synthesizer.h"
#include "Texts.h"

#include <gmock/gmock.h>

namespace {

using pack::kTransparent;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// ScratchAssets::run takes a plain function with a Project as its one argument, so this wrapper
// fetches the list of languages that the real step needs as well.
void packTexts(pack::Project& project) {
    pack::packTextsAndFont(project, pack::Entry::load(project, "archive.toml")["languages"]);
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

/// A picture of one row, with a pixel for each set of attributes.
std::string pixelRow(const std::vector<std::string>& pixels) {
    // Rects of 1 by 1 at whole coordinates fill their pixels exactly, so no edge blends with its
    // neighbour.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' height='1' width='" + std::to_string(pixels.size()) + "'>";
    for (size_t x = 0; x < pixels.size(); ++x)
        svg += "<rect x='" + std::to_string(x) + "' width='1' height='1' " + pixels[x] + "/>";
    return svg + "</svg>";
}

TEST(PackTexts, RefusesWhatTheGameCouldNotShow) {
    // A %d counts as ten characters, so 22 letters and one number make 32. The runs of i have many
    // characters but are narrow, so they break the limit on characters without breaking one on
    // pixels. A stray % is refused even beside a correct %d.
    const struct {
        std::string name;
        std::string value; ///< none removes the text
        const char* reason;
    } cases[] = {
        {"TEXT_YES", "", "is missing"},
        {"TEXT_YES", "1", "must be a text"},
        {"TEXT_YES", R"("\u4E00")", "no glyph for U+4E00"},
        {"TEXT_YES", R"("\uFB01")", "no glyph for U+FB01"}, // in the typeface, but past the game's codes
        {"TEXT_YES", R"("a\tb")", "no glyph for U+0009"},
        {"TEXT_VOLUME_FORMAT", R"("Ton")", "needs exactly 1 of %d"},
        {"TEXT_VOLUME_FORMAT", R"("Ton %s")", "needs exactly 1 of %d"},
        {"TEXT_VOLUME_FORMAT", R"("%d von %d")", "needs exactly 1 of %d"},
        {"TEXT_VOLUME_FORMAT", R"("%d %")", "needs exactly 1 of %d"},
        {"TEXT_BLINDS_FORMAT", R"("$%d")", "needs exactly 2 of %d"},
        {"TEXT_BUY_IN_FORMAT", R"("%d \u20AC")", "must keep to Latin-1"},
        {"TEXT_DEFAULT_PLAYER_NAME", R"("iiiiiiiiiii")", "takes 11 characters, and may take 10"},
        {"TEXT_BANKROLL_FORMAT", '"' + repeated("i", 22) + "%d\"", "takes 32 characters, and may take 31"},
        {"TEXT_ACTION_RAISE", R"("Den Einsatz erhöhen")", "pixels, and may take 88"},
        {"TEXT_OPPONENT_WINS_AMOUNT", R"(" gewinnt diesen Pot mit ")", "pixels, and may take 192"},
        {"TEXT_RESET_WARNING", '"' + repeated("W", 30) + '"', "pixels, and may take 224"},
        {"TEXT_RESET_WARNING", '"' + repeated("Wort ", 40) + '"', "lines, and may take 4"},
        {"TEXT_NO", R"("Nein\nNein")", "takes 2 lines, and may take 1"},
    };
    const ScratchAssets assets;
    const std::string german = assets.read("texts/de.toml");
    for (const auto& [name, value, reason] : cases) {
        // Starts again from the unspoilt file, since the change of the case before would add a
        // second problem.
        assets.write("texts/de.toml", german);
        // An empty value leaves a blank line, which removes the text. The " =" keeps a longer name
        // with the same beginning from matching.
        assets.replaceLine("texts/de.toml", name + " =", value.empty() ? "" : name + " = " + value);
        EXPECT_THAT(assets.run(packTexts).problems(),
                    ElementsAre(AllOf(HasSubstr("texts/de.toml: " + name + ": "), HasSubstr(reason))));
    }
}

TEST(PackTexts, ANewLanguageBringsItsOwnLetters) {
    const ScratchAssets assets;
    assets.write("texts/pl.toml", assets.read("texts/en.toml"));
    // In a format %% is a literal percent sign, so this line still has just the one %d it needs.
    assets.replaceLine("texts/pl.toml", "TEXT_VOLUME_FORMAT", R"(TEXT_VOLUME_FORMAT = "%d0%%")");
    // The ź here and the ę in the language's name lie outside Latin-1, so the font has to provide
    // glyphs beyond that set.
    assets.replaceLine("texts/pl.toml", "TEXT_MENU_QUIT", R"(TEXT_MENU_QUIT = "Wyjdź")");
    // The bracket stays open because the old list goes on in the lines below.
    assets.replaceLine("archive.toml", "languages",
                       R"(languages = [{ code = "pl", name = "Język polski" },)");
    EXPECT_THAT(assets.run(packTexts).problems(), IsEmpty());
}

TEST(PackFont, RefusesARaggedDrawing) {
    const ScratchAssets assets;
    // The two rows are three and two characters wide.
    assets.write("font.toml", assets.read("font.toml") + "[[drawn]]\ncharacters = 'x'\nrows = '#.# .#'\n");
    EXPECT_THAT(assets.run(packTexts).problems(), ElementsAre(HasSubstr("rows: must be one rectangle")));
}

TEST(PackImages, TransparencyIsAllOrNothing) {
    const ScratchAssets assets;
    // The limit lies between 0.45 and 0.55: the first pixel is dropped, and the second keeps its
    // full red without blending.
    assets.write("row.svg", pixelRow({"fill='red' opacity='0.45'", "fill='red' opacity='0.55'",
                                      "fill='#123456'", "fill='#ff00ff'"}));
    assets.write("images.toml", "IMAGE_FELT.file = 'row.svg'");
    const pack::Project project = assets.run(pack::packImages);
    ASSERT_THAT(project.problems(), IsEmpty());
    // Magenta is the colour that marks transparency, so a pixel really drawn in it has to come out
    // as some other colour.
    EXPECT_THAT(project.pictures().at("IMAGE_FELT").pixels,
                ElementsAre(kTransparent, 0xFF0000, 0x123456, testing::Ne(kTransparent)));
}

TEST(PackImages, PalettesKeepTheirOrderAndAliasesReplaceThem) {
    const ScratchAssets assets;
    assets.write("row.svg", pixelRow({"fill='none'", "fill='#f000f0'", "fill='#0000f0'", "fill='#00ff00'"}));
    // Four colours are given and five are allowed, which leaves one free place. Green is far from
    // all the given colours and takes it.
    assets.write("images.toml", R"(
        IMAGE_RANKS = { file = 'row.svg', palette = ['#ff00ff', '#ffffff', '#0000ff', '#ff0080'], colours = 5 }
        ALIAS_RANKS_RED = { image = 'IMAGE_RANKS', palette = ['#ff00ff', '#808080'], tint = '#ffff00' }
    )");
    const pack::Project project = assets.run(pack::packImages);
    ASSERT_THAT(project.problems(), IsEmpty());
    const pack::Bitmap& image = project.pictures().at("IMAGE_RANKS");
    EXPECT_THAT(image.palette, ElementsAre(kTransparent, 0xFFFFFF, 0x0000FF, 0xFF0080, 0x00FF00));
    // The closest entry to #f000f0 is the magenta at 0, but that place is kept for transparency,
    // so the pixel goes to #ff0080 at 3. The pixel #0000f0 goes to #0000ff at 2.
    EXPECT_THAT(image.pixels, ElementsAre(0, 3, 2, 4)); // nearly magenta, yet not transparent
    // The alias replaces the first two colours and takes the other three from its image. The tint
    // then scales each channel: yellow keeps red and green and clears blue, so 0x808080 becomes
    // 0x808000 and 0xFF0080 becomes 0xFF0000. The transparent entry is not tinted.
    EXPECT_THAT(project.pictures().at("ALIAS_RANKS_RED").palette,
                ElementsAre(kTransparent, 0x808000, 0x000000, 0xFF0000, 0x00FF00));
}

TEST(PackImages, RefusesBadEntries) {
    // One colour more than the 16 a chip needs, and also more than the single colour of the image
    // in the last case.
    const std::string ramp17 = "[" + repeated("'#000000',", 17) + "]";
    const std::pair<std::string, const char*> cases[] = {
        {"IMAGE_FELT = ", "line 1: "},
        {"IMAGE_FLET.file = 'row.svg'", "IMAGE_FLET: IMAGE_FLET is not among"},
        {"IMAGE_FELT = { file = 'row.svg', colors = 4 }", "IMAGE_FELT.colors: is not a known setting"},
        {"IMAGE_FELT.file = 'absent.svg'", "IMAGE_FELT.file: absent.svg: cannot be read"},
        {"IMAGE_FELT.file = 'sounds.toml'", "IMAGE_FELT.file: sounds.toml: "},
        {"IMAGE_FELT.file = 'sizeless.svg'", "IMAGE_FELT.file: sizeless.svg: needs a width and a height"},
        {"IMAGE_FELT.file = 'blank.svg'", "IMAGE_FELT.file: blank.svg: draws nothing"},
        {"IMAGE_FELT.palette = ['red']", "IMAGE_FELT.palette[0]: must be a colour"},
        {"IMAGE_FELT = { file = 'row.svg', palette = 'absent' }", "IMAGE_FELT.palette: names no list"},
        {"IMAGE_FELT = { file = 'row.svg', palette = ['#000000'] }", "IMAGE_FELT.palette: needs #ff00ff"},
        {"IMAGE_FELT.palette = [" + repeated("'#000000',", 257) + "]",
         "IMAGE_FELT.palette: has more than 256"},
        {"IMAGE_CHIP_COLOUR_0_0.palette = " + ramp17, "IMAGE_CHIP_COLOUR_0_0: needs a palette of exactly 16"},
        {"IMAGE_RANKS.file = 'row.svg'\nALIAS_RANKS_RED.image = 'IMAGE_RANKS'",
         "ALIAS_RANKS_RED: its image must be a palettized"},
        {"IMAGE_RANKS.palette = ['#000000']\nALIAS_RANKS_RED = { image = 'IMAGE_RANKS', palette = " + ramp17 +
             " }",
         "ALIAS_RANKS_RED.palette: has more colours than"},
    };
    const ScratchAssets assets;
    assets.write("row.svg", pixelRow({"fill='none'", "fill='red'"}));
    assets.write("blank.svg", pixelRow({"fill='url(#absent)'"}));
    assets.write("sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    for (const auto& [manifest, problem] : cases) {
        assets.write("images.toml", manifest);
        // These manifests leave out nearly all the images, yet one problem is expected, because
        // this step does not report images without an entry.
        EXPECT_THAT(assets.run(pack::packImages).problems(),
                    ElementsAre(HasSubstr(std::string("images.toml: ") + problem)));
    }
}

TEST(PackSounds, NotesHaveTheirConcertPitch) {
    // With A4 at 440 Hz, F#5 lies nine semitones higher: 440 * 2^(9/12) = 739.99.
    EXPECT_NEAR(pack::frequencyOf("C4").value_or(0), 261.63, 0.01);
    EXPECT_NEAR(pack::frequencyOf("F#5").value_or(0), 739.99, 0.01);
    EXPECT_NEAR(pack::frequencyOf("Bb2").value_or(0), 116.54, 0.01);
    // A note needs a letter from A to G, at most one accidental and an octave; each of these names
    // lacks one of them or has too much.
    for (const char* name : {"", "C", "H4", "C##4", "C#"})
        EXPECT_FALSE(pack::frequencyOf(name)) << name;
}

TEST(PackSounds, RefusesBadEntries) {
    // The expected text goes on directly after SOUND_LOGO, so it begins with the dot of a setting
    // or the colon of the entry itself.
    const std::pair<const char*, const char*> cases[] = {
        {"loudness = -1\nphrases = [{ on = 'bell', notes = 'A4', length = 1 }]", ".loudness: is so high"},
        {"loudness = -20\nphrases = [{ on = 'bell', notes = '-', length = 1 }]", ": is silent"},
        {"loudness = -20\nphrases = [{ on = 'bell', notes = 'A4+H4', length = 1 }]",
         ".phrases[0].notes: \"H4\" is not a note"},
        {"loudness = -20\nphrases = [{ on = 'gong', notes = 'A4', length = 1 }]",
         ".phrases[0].on: names none"},
    };
    const ScratchAssets assets;
    for (const auto& [sound, problem] : cases) {
        // The instrument has to stand before the [SOUND_LOGO] header, because TOML puts whatever
        // follows a header into that table.
        assets.write("sounds.toml",
                     std::string("instruments.bell = { attack = 0.01, partials = [{ decay = 1 }] }\n") +
                         "[SOUND_LOGO]\n" + sound);
        EXPECT_THAT(assets.run(pack::packSounds).problems(),
                    Contains(HasSubstr(std::string("sounds.toml: SOUND_LOGO") + problem)));
    }
}

} // namespace
