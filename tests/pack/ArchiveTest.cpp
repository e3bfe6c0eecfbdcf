/*
 * Checks the game's real archive, not made-up data: that its resources load in every language,
 * that fonts cover the texts, and that images and sounds keep within the limits the screens need.
 * The fixture copies the archive into the test platform's storage and opens it through a CResMgr,
 * from which fonts, characters and the resource bank then load. The lists of identifiers come from
 * the same macros that define them, so a new resource in those macros is covered without a change
 * here.
 */
#include "CBinRes.h"
#include "CFontMgr.h"
#include "CGraphicFont.h"
#include "CResBank.h"
#include "CResMgr.h"
#include "CSoftwareBlitter.h"
#include "FileUtil.h"
#include "ResourceKinds.h"
#include "ST_Home.h"
#include "TestPlatform.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

namespace {

struct Named {
    const char* name;
    ResourceId id;
};

// Turns each entry of an identifier list into its spelling and value, so that a failure can name
// the resource.
#define NAMED(name, id) {#name, (id)},
constexpr Named kEverything[] = {KELM2_RESOURCE_IDS(NAMED)};
constexpr Named kTexts[] = {KELM2_TEXT_IDS(NAMED)};
constexpr Named kSounds[] = {KELM2_SOUND_IDS(NAMED)};
#undef NAMED

class RealArchive : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(KELM2_ARCHIVE, std::ios::binary);
        platform.handset.storage.put("kelm2.big", std::vector<uint8_t>(std::istreambuf_iterator(file), {}));
        blitter.init(PIXELFORMAT_RGB565, nullptr, 0);
        // A fatal failure here keeps the test body from running on an archive that didn't open.
        ASSERT_TRUE(resources.open(makeAppPath(u"kelm2.big")));
    }

    std::vector<int16_t> samplesOf(ResourceId id) {
        const DataRef sound = resources.getSound(id);
        // Counts whole samples: a payload of 5 bytes would give 2, and the odd byte is left out.
        std::vector<int16_t> samples(sound->getPayload().size() / sizeof(int16_t));
        // Copied, since the payload is plain bytes and need not be aligned for 16-bit access.
        std::memcpy(samples.data(), sound->getPayload().data(), samples.size() * sizeof(int16_t));
        return samples;
    }

    TestPlatform platform;
    CSoftwareBlitter blitter;
    // Declared after the blitter it refers to, so it is also destroyed before it.
    CResMgr resources{blitter};
};

TEST(ResourceIds, NoTwoResourcesShareANumber) {
    // Starts with the number of the index, which no resource may take either.
    std::set<uint32_t> numbers = {RES_ID_INDEX};
    for (const auto& [name, id] : kEverything) {
        // An alias is exempt from the check for unique numbers.
        if (getResourceKind(id) == RES_TYPE_ALIAS)
            continue;
        EXPECT_TRUE(numbers.insert(getResourceNumber(id)).second) << name;
        // Sprite images are numbered upwards from kFirstSpriteImage, so a listed resource at or
        // above it could collide with one of them.
        EXPECT_LT(getResourceNumber(id), getResourceNumber(kFirstSpriteImage)) << name;
    }
}

TEST_F(RealArchive, EveryResourceLoadsInEveryLanguage) {
    std::vector<std::u16string> languages;
    std::vector<std::u16string> affirmatives;
    for (int language = 0; language < resources.getLanguageCount(); ++language) {
        resources.selectLanguage(language);
        for (const auto& [name, id] : kEverything) {
            EXPECT_NE(resources.get(id), nullptr) << name;
            // Pairs with the get above, so this loop carries no reference into the next language.
            resources.release(id);
        }
        const StringRef yes = resources.getString(TEXT_YES);
        languages.emplace_back(resources.getLanguageName(language));
        // Copies the text, as the reference ends with this pass. The three different words prove
        // that the selection really changes the strings.
        affirmatives.emplace_back(yes.get());
    }
    EXPECT_THAT(languages, testing::ElementsAre(u"English", u"Deutsch", u"Español"));
    EXPECT_THAT(affirmatives, testing::ElementsAre(u"Yes", u"Ja", u"Sí"));
}

TEST_F(RealArchive, EveryPartOfTheOpponentsLoads) {
    ResourceId id = kFirstSpriteImage;
    // Sprites have no list of names, so the walk goes on until an identifier has no record. A gap
    // in the numbers would end it early.
    for (CBinRes record; resources.readRaw(record, id); ++id)
        EXPECT_TRUE(resources.getImage(id)) << std::hex << id;
    // Without this the test would pass on an archive that has no sprites at all.
    EXPECT_GT(id, kFirstSpriteImage);
}

TEST_F(RealArchive, EachOpponentLoadsEverySpriteItShowsAndStaysInItsPlace) {
    ST_Home home(resources);
    home.construct();
    for (int archetype = 0; archetype < kArchetypeCount; ++archetype) {
        SCOPED_TRACE(archetype);
        home.loadArchetypeCharacter(archetype, 0);
        // A failed load ends the loop even though images are still waiting; the missing sprite
        // then shows in the assertion on its image.
        for (bool failed = false; home.getWaitingCount() > 0 && !failed;)
            home.loadPendingImages(0, failed);

        ST_Bounds bounds;
        for (const ST_Frame& frame : home.getArchetype(archetype).frames) {
            for (const ST_Part& part : frame) {
                const ST_ImageInfo& size = home.getImageInfo(part.sprite);
                ASSERT_TRUE(home.getImageSprite(part.sprite).image) << part.sprite;
                // Gathers every part of every frame, so the limits below apply to the whole
                // animation and not to a single pose.
                bounds.add({part.x, part.y, size.width, size.height});
            }
        }
        // Two pixels of a hat may leave a landscape screen in a laugh, and no prop reaches the board.
        EXPECT_GE(bounds.getRect().y, -136);
        EXPECT_LE(bounds.getRect().getBottom(), 40);
        home.dumpAllArchetypeCharacters();
    }
}

TEST_F(RealArchive, BothFontsCanDrawEveryText) {
    CFontMgr fonts(resources);
    for (const FontId fontId : {FontId::Primary, FontId::Secondary}) {
        const CGraphicFont* font = fonts.getFont(fontId);
        ASSERT_NE(font, nullptr);
        for (int language = 0; language < resources.getLanguageCount(); ++language) {
            resources.selectLanguage(language);
            for (const auto& [name, id] : kTexts) {
                // Must outlive the view taken from it on the next line.
                const StringRef held = resources.getString(id);
                const std::u16string_view text = held.get();
                EXPECT_FALSE(text.empty()) << name;
                // A line break is never drawn and needs no glyph. Any other character, blanks
                // included, must have a positive advance.
                EXPECT_TRUE(std::all_of(text.begin(), text.end(), [font](char16_t unit) {
                    return unit == u'\n' || font->getAdvance(unit) > 0;
                })) << name;
            }
        }
    }
}

TEST_F(RealArchive, NoLetterIsClippedByItsLineOrItsSheet) {
    CFontMgr fonts(resources);
    const CGraphicFont& font = *fonts.getFont();
    // Jumps from 0x7E to 0xA1, since the codes between are control characters and the no-break
    // space, which have no outline to check.
    for (char16_t code = u'!'; code <= u'ÿ'; code = code == u'~' ? u'¡' : code + 1) {
        SCOPED_TRACE(static_cast<int>(code));
        const CGraphicFont::Glyph* glyph = font.findGlyph(code);
        ASSERT_NE(glyph, nullptr);
        // Only the outline, one pixel thick, may stick out of the line.
        EXPECT_GE(glyph->offsetY, -1);
        // One pixel more than the line, to match the one allowed above it.
        EXPECT_LE(glyph->offsetY + glyph->height, font.getHeight() + 1);
        EXPECT_LE(glyph->sheetX + glyph->width, font.getImage()->getWidth());
        EXPECT_LE(glyph->sheetY + glyph->height, font.getImage()->getHeight());
    }
}

TEST_F(RealArchive, ImageAliasesRecolourTheirImages) {
    const std::pair<ResourceId, ResourceId> aliases[] = {
        {ALIAS_BOARD_CARD_HIGHLIGHTED, IMAGE_BOARD_CARD_FACE},
        {ALIAS_RANKS_RED, IMAGE_RANKS},
        {ALIAS_SMALL_CARD_HIGHLIGHTED, IMAGE_SMALL_CARD_FACE},
    };
    for (const auto& [aliasId, imageId] : aliases) {
        const CPalettizedImage* alias = resources.pinPalettizedImage(aliasId);
        const CPalettizedImage* image = resources.pinPalettizedImage(imageId);
        ASSERT_TRUE(alias && image);
        EXPECT_EQ(alias->getHeight(), image->getHeight());
        // An alias changes colours, not their number: pixels are indices into the palette, so both
        // need the same size. Equal palettes would mean that the recolouring had no effect.
        EXPECT_EQ(alias->getPalette().size(), image->getPalette().size());
        EXPECT_FALSE(std::ranges::equal(alias->getPalette(), image->getPalette()));
    }
}

TEST_F(RealArchive, SoundsAreAudibleAndNeitherClipNorClick) {
    constexpr int kFullScale = 32768;
    for (const auto& [name, id] : kSounds) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = samplesOf(id);
        // Fatal, because the minimum, the first and the last sample don't exist in an empty sound.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs widen both values to int, so -32768 becomes 32768 without overflow. The
        // loudest sample must lie strictly between 3276 and 29491.
        EXPECT_THAT(std::max(-lowest, +highest),
                    testing::AllOf(testing::Gt(kFullScale / 10), testing::Lt(kFullScale * 9 / 10)));
        // A sound that starts or ends far from zero makes the speaker jump, which is heard as a
        // click; the limit is 163.
        EXPECT_LT(std::abs(samples.front()), kFullScale / 200);
        EXPECT_LT(std::abs(samples.back()), kFullScale / 200);
    }
}

TEST_F(RealArchive, SoundsEndBeforeTheirScreensDo) {
    constexpr size_t kSamplesPerSecond = 8000;
    // At 8000 samples per second this allows 24000 samples, and 16000 for the splash.
    EXPECT_LE(samplesOf(SOUND_LOGO).size(), 3 * kSamplesPerSecond);
    EXPECT_LE(samplesOf(SOUND_SPLASH).size(), 2 * kSamplesPerSecond);
}

TEST_F(RealArchive, TheStartUpKeysetLoads) {
    CResBank bank(resources);
    bank.begin(KEYSET_STARTUP);
    // Ends on any state other than Loading, so a failed load doesn't hang here but shows in the
    // check for Done.
    while (bank.getState() == CResBank::State::Loading)
        bank.step();
    EXPECT_EQ(bank.getState(), CResBank::State::Done);
    EXPECT_EQ(resources.getReferenceCount(IMAGE_FELT), 1);
    EXPECT_EQ(resources.getReferenceCount(IMAGE_SPLASH_PORTRAIT), 0);
}

} // namespace
