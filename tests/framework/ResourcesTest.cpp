/*
 * Checks the path from an archive to usable resources: lookup, unpacking, caching by reference
 * count, languages, aliases, keysets loaded in slices, and fonts. A test first fills the archive
 * builder, then opens it, and after that asks the resource manager; what is added later is seen
 * only after another open. References such as DataRef give their count back by themselves, whereas
 * a plain get has to be matched by a release.
 */
#include "CFontMgr.h"
#include "CGraphicFont.h"
#include "CNativeImage.h"
#include "CResBank.h"
#include "FrameworkFixture.h"
#include "ScriptedClock.h"

namespace {

using pack::Bitmap;
using pack::makeRecord;
using pack::toBytes;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr ResourceId kData = 0x03000010;
constexpr ResourceId kOtherData = 0x03000011;
constexpr ResourceId kMissingData = 0x03000012;
constexpr ResourceId kBank = 0x08000020;
constexpr ResourceId kBankText = 0x21200001;
constexpr ResourceId kBankData = 0x23200002;

// Forms an alias that stands for whatever id is stored at this position in the alias table of the
// index.
constexpr ResourceId redirect(uint32_t word) {
    return 0x06010000 + word;
}

// Forms an alias that starts at this position and uses three words: the image first and its
// palette third.
constexpr ResourceId imageAlias(uint32_t word) {
    return 0x06000000 + word;
}

class Resources : public FrameworkFixture {
protected:
    Resources() {
        // The first record is packed and the second left to the default. The only pixel colour of
        // the ranks is palette entry 1, black here and red in the separate palette, so a swap is
        // easy to see.
        archive.addData(kData, toBytes("data"), pack::Compression::Always)
            .addData(kOtherData, toBytes("other"))
            .addImage(IMAGE_FELT, Bitmap::filled(4, 3, 0x008000))
            .addImage(IMAGE_RANKS, Bitmap::filled(2, 1, 1, {pack::kTransparent, 0x000000}))
            .addPalette(PALETTE_RANKS_RED, {pack::kTransparent, 0xFF0000});
    }

    void addTexts() {
        // TEXT_POT is in neither language. The last bank record is not valid UTF-8.
        archive.addLanguage("en", "English", {{TEXT_YES, "Yes"}, {TEXT_NO, "No"}})
            .addLanguage("fr", "Français", {{TEXT_YES, "Oui"}, {TEXT_NO, "Non €"}})
            .addBank(kBank, {{kBankText, makeRecord(toBytes("banked"))},
                             {kBankData, makeRecord(toBytes("packed"), pack::Compression::Always)},
                             {kBankText + 2, makeRecord(toBytes("\xFF\xFE"))}});
    }

    // The index is itself a record of the archive, so it has to be added before the opening.
    bool openWithIndex(const pack::Index& index) {
        archive.addData(RES_ID_INDEX, pack::makeIndex(index));
        return open();
    }
};

TEST_F(Resources, AreSharedUntilTheLastHolderLetsGo) {
    ASSERT_TRUE(open());
    DataRef first = resources.getData(kData);
    ASSERT_TRUE(first);
    EXPECT_THAT(first->getPayload(), ElementsAreArray(toBytes("data")));
    {
        const DataRef second = resources.getData(kData);
        EXPECT_EQ(second.get(), first.get());
        EXPECT_EQ(resources.getReferenceCount(kData), 2);
    }
    // Moving hands the reference over without changing the count. Assigning another resource then
    // drops the last one, and the data leaves the cache.
    DataRef moved = std::move(first);
    EXPECT_EQ(resources.getReferenceCount(kData), 1);
    moved = resources.getData(kOtherData);
    EXPECT_FALSE(resources.isCached(kData));

    // Adds a second reference that nothing gives back by itself. The first release leaves the one
    // held by the variable; after the reset nothing is cached, and release answers false.
    resources.get(kOtherData);
    EXPECT_TRUE(resources.release(kOtherData));
    moved.reset();
    EXPECT_EQ(moved.get(), nullptr);
    EXPECT_FALSE(resources.release(kOtherData));
}

TEST_F(Resources, MarkedToBeKeptLeaveOnlyByForce) {
    ASSERT_TRUE(open());
    constexpr ResourceId kKept = kData | RES_FLAG_KEEP_CACHED;
    resources.get(kKept);
    // Release answers whether the resource is still cached. The flag keeps it there at a count of
    // zero, so even a second release answers true; force is what removes it.
    EXPECT_TRUE(resources.release(kKept) && resources.release(kKept));
    EXPECT_EQ(resources.getReferenceCount(kKept), 0);
    EXPECT_FALSE(resources.release(kKept, true));

    // The flag is part of the id, so the kept and the plain form are cached separately, here with
    // two references each. A single unload drops the plain one whatever its count.
    for (const ResourceId id : {kKept, kKept, kData, kData, kOtherData})
        resources.get(id);
    resources.unload(kData);
    resources.unload(kKept);
    EXPECT_FALSE(resources.isCached(kData));
    EXPECT_TRUE(resources.isCached(kKept));
    resources.unload(kKept, true);
    EXPECT_FALSE(resources.isCached(kKept));
    resources.releaseAll();
    EXPECT_FALSE(resources.isCached(kOtherData));
}

TEST_F(Resources, PinnedAreCountedOnceAndSurviveEveryRelease) {
    ASSERT_TRUE(open());
    const CSoftwareImage* felt = resources.pinImage(IMAGE_FELT);
    // Pinning again adds no second reference. The temporary one taken in the next line is returned
    // at the end of that line.
    EXPECT_EQ(resources.pinImage(IMAGE_FELT), felt);
    EXPECT_EQ(resources.getImage(IMAGE_FELT)->getWidth(), 4);
    // A release does not take away the reference of a pin.
    EXPECT_TRUE(resources.release(IMAGE_FELT));
    EXPECT_EQ(resources.getReferenceCount(IMAGE_FELT), 1);
}

TEST_F(Resources, DetachedOrCreatedBelongToTheCaller) {
    ASSERT_TRUE(open());
    const CBinRes* cached = resources.get(kData)->as<CBinRes>();
    CResource detached = resources.detach(kData);
    EXPECT_EQ(detached.as<CBinRes>(), cached);
    // The detached object is still alive, so a newly built one cannot have the same address by
    // chance.
    EXPECT_NE(resources.get(kData)->as<CBinRes>(), cached);

    EXPECT_EQ(resources.detach(IMAGE_FELT).getKind(), RES_TYPE_IMAGE);
    // Builds an image for the caller and leaves the cache untouched.
    EXPECT_EQ(resources.createImage(IMAGE_FELT)->getHeight(), 3);
    EXPECT_FALSE(resources.isCached(IMAGE_FELT));
}

TEST_F(Resources, ImagesTakeTheClassThatTheirTagNames) {
    const pack::Bytes record = makeRecord(pack::encodeBmp(Bitmap::filled(1, 1, 0)), pack::Compression::Never);
    // The alternative tag leads to the same class as the usual one, while the ranks must come out
    // as a palettized image.
    archive.addRecord(IMAGE_TROPHY, record, RES_TAG_NATIVE_IMAGE_ALT);
    ASSERT_TRUE(open());
    EXPECT_EQ(resources.getImage(IMAGE_FELT)->getClassId(), CNativeImage::kClassId);
    EXPECT_EQ(resources.getImage(IMAGE_TROPHY)->getClassId(), CNativeImage::kClassId);
    EXPECT_NE(resources.pinPalettizedImage(IMAGE_RANKS), nullptr);
}

TEST_F(Resources, SoundsComeBackAsPcm) {
    const std::vector<float> samples(800, 0.25F);
    // One sound has to be decoded. The other is tagged as PCM already, and its bytes pass through
    // unchanged.
    archive.addSound(SOUND_LOGO, samples).addRecord(SOUND_SPLASH, makeRecord(toBytes("raw!")), RES_TAG_PCM16);
    ASSERT_TRUE(open());
    const DataRef sound = resources.getSound(SOUND_LOGO);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->getType(), RES_TAG_PCM16);
    EXPECT_TRUE(sound->getHeader().empty());
    // Each sample becomes 16 bits, so 800 samples give 1600 bytes.
    EXPECT_EQ(sound->getPayload().size(), 2 * samples.size());
    EXPECT_THAT(resources.pinSound(SOUND_SPLASH)->getPayload(), ElementsAreArray(toBytes("raw!")));
}

TEST_F(Resources, ThatCannotBeBuiltAreMissingAndNotCached) {
    addTexts();
    archive.addRecord(SOUND_LOGO, makeRecord(toBytes("not a sound")), RES_TAG_OGG_VORBIS)
        .addData(IMAGE_TROPHY, toBytes("no image tag"));
    ASSERT_TRUE(open());
    // Covers a missing record, sound bytes that cannot be decoded, an image id whose record has no
    // image tag, a text absent from the languages, and ids for which nothing was added.
    const ResourceId ids[] = {kMissingData, SOUND_LOGO, IMAGE_TROPHY, TEXT_POT,   KEYSET_STARTUP,
                              0x21210001,   0x01000010, 0x07000010,   0x08000012, kNoResource};
    for (const ResourceId id : ids) {
        EXPECT_EQ(resources.get(id), nullptr) << std::hex << id;
        EXPECT_FALSE(resources.isCached(id));
    }
    // A pinned text that is missing reads as an empty string, not as null.
    EXPECT_EQ(resources.pinString(TEXT_POT), u"");
}

TEST_F(Resources, AskingForTheWrongKindStopsTheProgram) {
    // The record exists but is data. A wrong kind is a fatal error here, not a null result.
    EXPECT_DEATH(resources.getImage(kData), "");
}

TEST_F(Resources, TextsComeFromTheChosenLanguageOrTheirOwnBank) {
    addTexts();
    ASSERT_TRUE(open());
    EXPECT_EQ(resources.getLanguageCount(), 2);
    EXPECT_EQ(resources.getLanguageCode(1).substr(0, 2), "fr");
    EXPECT_EQ(std::u16string(resources.getLanguageName(1)), u"Français");
    // With two languages the valid numbers are 0 and 1; either side of them gives null for the
    // name.
    EXPECT_EQ(resources.getLanguageName(2), nullptr);
    EXPECT_EQ(resources.getLanguageName(-1), nullptr);
    EXPECT_EQ(resources.getLanguageCode(2), "");

    EXPECT_EQ(resources.pinString(TEXT_YES), u"Yes");
    // A text pinned earlier keeps the language it was read in. One first read after the switch
    // comes from the new language.
    resources.selectLanguage(1);
    EXPECT_EQ(resources.pinString(TEXT_YES), u"Yes");
    const StringRef no = resources.getString(TEXT_NO);
    EXPECT_EQ(std::u16string(no.get()), u"Non €");
    // There is no third language, so language texts have no bank now. Texts with a bank of their
    // own are still found, as the next lines show.
    resources.selectLanguage(2);
    EXPECT_EQ(resources.findBankId(TEXT_NO), kNoResource);

    EXPECT_EQ(resources.pinString(kBankText), u"banked");
    EXPECT_THAT(resources.getData(kBankData)->getPayload(), ElementsAreArray(toBytes("packed")));
    // Bytes that are not valid UTF-8 give an empty text that can still be read through the
    // reference.
    const StringRef malformed = resources.getString(kBankText + 2);
    EXPECT_EQ(*malformed, u'\0');
    // The bank is held once, however many of its members have been read.
    EXPECT_EQ(resources.getReferenceCount(kBank), 1);
    EXPECT_EQ(resources.getAggregate(kBank)->getCount(), 3);
}

TEST_F(Resources, TheLocalisationTestShowsIdentifiersForTheLanguageOnly) {
    addTexts();
    ASSERT_TRUE(open());
    resources.setLocalisationTest(true);
    // This text was never added: its own id is shown in its place, so no entry is needed.
    EXPECT_EQ(resources.pinString(TEXT_DEFAULT_PLAYER_NAME), u"0x21ff0113");
    EXPECT_EQ(resources.pinString(kBankText), u"banked");
}

TEST_F(Resources, AliasesRedirectOrRecolour) {
    // Word 1 leads to word 0, and that to the data, so redirects may be chained. Words 2 to 4 form
    // the image alias: the ranks, a zero and the red palette.
    ASSERT_TRUE(openWithIndex({{kData, redirect(0), IMAGE_RANKS, 0, PALETTE_RANKS_RED}, {}, {}}));
    EXPECT_THAT(resources.getData(redirect(1))->getPayload(), ElementsAreArray(toBytes("data")));
    EXPECT_EQ(resources.get(redirect(0))->getKind(), RES_TYPE_DATA);
    // The result is cached under the id of the alias, not under that of its target.
    EXPECT_FALSE(resources.isCached(kData));

    // The alias has a palette of its own: entry 1 is opaque red there and stays opaque black in
    // the original image.
    EXPECT_EQ(resources.pinPalettizedImage(imageAlias(2))->getPalette()[1], 0xFFFF0000);
    EXPECT_EQ(resources.pinPalettizedImage(IMAGE_RANKS)->getPalette()[1], 0xFF000000);
    EXPECT_FALSE(resources.isCached(PALETTE_RANKS_RED));
    // Two colours of four bytes each.
    EXPECT_EQ(resources.getImageExtra(PALETTE_RANKS_RED)->getPayload().size(), 8U);

    // Unlike a plain data id, an alias that leads to the wrong kind gives null and does not stop
    // the program.
    EXPECT_FALSE(resources.getImage(redirect(1))) << "it leads to data";
    EXPECT_FALSE(resources.isCached(redirect(1)));
}

TEST_F(Resources, AliasesThatLeadNowhereAreMissing) {
    // Each case must end without a result instead of looping or reading past the table. For
    // example, the image alias at word 1 needs its palette in word 3, but a table of three words
    // ends at word 2.
    const struct {
        const char* fault;
        ResourceId id;
        std::vector<uint32_t> words;
    } cases[] = {
        {"beyond the table", redirect(1), {kData}},
        {"palette word beyond the table", imageAlias(1), {0, IMAGE_RANKS, 0}},
        {"unknown form", 0x06020000, {kData}},
        {"to itself", redirect(0), {redirect(0)}},
        {"to each other", redirect(0), {redirect(1), redirect(0)}},
        {"its own image", imageAlias(0), {imageAlias(0), 0, PALETTE_RANKS_RED}},
        {"a bank inside itself", TEXT_YES, {TEXT_YES}},
        {"a bank that is no bank", TEXT_YES, {kData}},
    };
    for (const auto& test : cases) {
        // Empties the cache so that nothing from an earlier case can answer.
        resources.releaseAll();
        // The bank of the language is itself word 0, which is how the last two cases send a text
        // lookup back to a text or on to plain data.
        ASSERT_TRUE(openWithIndex({test.words, {{redirect(0), "en", "English"}}, {}}));
        EXPECT_EQ(resources.get(test.id), nullptr) << test.fault;
        // The failed lookup must leave the manager able to load other records.
        EXPECT_TRUE(resources.getData(kOtherData));
    }
}

TEST_F(Resources, ImageAliasesWithoutTheirPaletteKeepTheBitmapsOwn) {
    // The words from 3 on name this alias as its own palette. The one at word 0 names a palette
    // that is not in the archive. Both keep the black of the bitmap.
    constexpr ResourceId kKeptAlias = imageAlias(3) | RES_FLAG_KEEP_CACHED;
    ASSERT_TRUE(openWithIndex(
        {{IMAGE_RANKS, 0, PALETTE_SMALL_CARD_HIGHLIGHTED, IMAGE_RANKS, 0, kKeptAlias}, {}, {}}));
    for (const ResourceId alias : {imageAlias(0), kKeptAlias}) {
        const ImageRef image = resources.getImage(alias);
        ASSERT_TRUE(image) << std::hex << alias;
        EXPECT_EQ(CPalettizedImage::from(image.get())->getPalette()[1], 0xFF000000);
    }
    EXPECT_FALSE(resources.release(kKeptAlias, true)) << "the alias that is its own palette is cached once";
}

TEST_F(Resources, AnIndexThatPromisesMoreThanItHoldsFailsTheOpening) {
    const pack::Bytes whole = pack::makeIndex({{kData}, {{kBank, "en", "English"}}, {kBank}});
    std::vector<pack::Bytes> damaged;
    // Cuts the index off after every possible number of bytes, from none up to one short of the
    // whole.
    for (size_t size = 0; size < whole.size(); ++size)
        damaged.emplace_back(whole.data(), whole.data() + size);
    // These offsets are where counts are stored; the last one stands just before the single bank
    // id. Numbers are little-endian, so the byte at +3 is the highest.
    for (const size_t countOffset : {size_t{0}, size_t{8}, size_t{12}, size_t{16}, whole.size() - 8}) {
        // The values make the count far too large, large enough that a product with 4 wraps in 32
        // bits (0x40000000 * 4 is 0), and negative if it is read as signed.
        for (const uint8_t topByte : std::array<uint8_t, 3>{0x01, 0x40, 0xFF}) {
            damaged.push_back(whole);
            damaged.back()[countOffset + 3] = topByte;
        }
    }
    for (const pack::Bytes& index : damaged) {
        archive.addData(RES_ID_INDEX, index);
        EXPECT_FALSE(open()) << testing::PrintToString(index);
        // A failed opening must not leave languages behind, and the same manager can be opened
        // properly afterwards.
        EXPECT_EQ(resources.getLanguageCount(), 0);
    }

    archive.addData(RES_ID_INDEX, whole);
    EXPECT_TRUE(open());
    EXPECT_FALSE(resources.open(makeAppPath(u"missing.big")));
}

TEST_F(Resources, LanguagesWithoutCodesHaveNoTables) {
    // The index announces three languages without describing any, so none may be offered. The bank
    // listed after them must still be found, which shows that reading went on at the right place.
    archive.addData(RES_ID_INDEX, pack::ByteWriter().u32(0).u32(3).u32(0).u32(8).u32(1).u32(kBank).take());
    ASSERT_TRUE(open());
    EXPECT_EQ(resources.getLanguageCount(), 0);
    EXPECT_EQ(resources.findBankId(kBankText), kBank);
}

class Bank : public Resources {
protected:
    // The pace of the clock is shared by the whole process, so it is put back for the tests that
    // follow.
    ~Bank() override { host::scripted::setTimePerReading(0); }

    // The keyset must be in the archive before the opening, and the opening has to come before the
    // load starts.
    void begin(const std::vector<uint32_t>& members) {
        archive.addKeyset(KEYSET_STARTUP, members);
        ASSERT_TRUE(open());
        bank.begin(KEYSET_STARTUP);
    }

    CResBank bank{resources};
};

TEST_F(Bank, LoadsInSlicesOfTime) {
    begin(std::vector<uint32_t>(8, kData));
    // Every look at the clock now advances it by 34, which ends the step after three of the eight
    // members. The percentage is rounded down: 300 / 8 gives 37.
    host::scripted::setTimePerReading(34);
    bank.step();
    EXPECT_EQ(bank.getLoadedCount(), 3);
    EXPECT_EQ(bank.getPercent(), 37);

    // Starting the same keyset again while it loads does not start over. The next two steps load 3
    // and 2 more, and the count is 8, not the 11 that a restart would leave.
    bank.begin(KEYSET_STARTUP);
    bank.step();
    EXPECT_EQ(bank.getState(), CResBank::State::Loading);
    bank.step();
    EXPECT_EQ(bank.getState(), CResBank::State::Done);
    // A member that is listed several times takes one reference each time.
    EXPECT_EQ(resources.getReferenceCount(kData), bank.getTotal());
    EXPECT_FALSE(resources.isCached(KEYSET_STARTUP));
}

TEST_F(Bank, StopsAtTheFirstMissingMember) {
    begin({kData, kMissingData, kOtherData});
    bank.step();
    EXPECT_EQ(bank.getState(), CResBank::State::Failed);
    // The missing member is counted as well, so the tally is 2 and the progress shows 100. The
    // third member is not attempted.
    EXPECT_EQ(bank.getLoadedCount(), 2);
    EXPECT_EQ(bank.getPercent(), 100);
    EXPECT_FALSE(resources.isCached(kOtherData) || resources.isCached(KEYSET_STARTUP));
}

TEST_F(Bank, WithNothingToLoadIsIdleFailedOrDone) {
    // No id at all leaves the loader idle, and a keyset that cannot be read is a failure. One that
    // is there but empty is done at once, without a step.
    bank.begin(kNoResource);
    EXPECT_EQ(bank.getState(), CResBank::State::Idle);
    bank.begin(KEYSET_STARTUP);
    EXPECT_EQ(bank.getState(), CResBank::State::Failed);
    EXPECT_FALSE(bank.releaseMembers(KEYSET_STARTUP) || bank.unloadMembers(KEYSET_STARTUP));
    begin({});
    EXPECT_EQ(bank.getState(), CResBank::State::Done);
}

TEST_F(Bank, GivesItsMembersBack) {
    // The keyset is a member of itself, so giving the members back also releases the very list
    // that is being walked.
    begin({KEYSET_STARTUP, kData, kOtherData});
    bank.step();
    // This extra reference survives releaseMembers, which takes back one reference per member.
    // Unloading below ignores the count and removes the data anyway.
    resources.get(kData);
    EXPECT_TRUE(bank.releaseMembers(KEYSET_STARTUP));
    EXPECT_TRUE(resources.isCached(kData));
    EXPECT_FALSE(resources.isCached(kOtherData));

    resources.get(kData);
    EXPECT_TRUE(bank.unloadMembers(KEYSET_STARTUP));
    EXPECT_FALSE(resources.isCached(kData));
}

class Fonts : public Resources {
protected:
    // The sheets are 8 and 9 pixels wide, so the width tells which font was built. The second font
    // has no glyph table yet; a test that needs one adds it.
    Fonts() {
        archive.addGlyphTable(DATA_FONT_0_GLYPHS, {.height = 16})
            .addImage(IMAGE_FONT_0_SHEET, Bitmap::filled(8, 16, 0))
            .addImage(IMAGE_FONT_1_SHEET, Bitmap::filled(9, 16, 0))
            .addRedirectAlias(ALIAS_FONT_1_SHEET, IMAGE_FONT_1_SHEET);
    }

    CFontMgr fonts{resources};
};

TEST_F(Fonts, AreMadeOnceAndHoldOnlyTheirSheets) {
    archive.addRedirectAlias(ALIAS_FONT_1_GLYPHS, DATA_FONT_0_GLYPHS);
    ASSERT_TRUE(open());
    const CGraphicFont* font = fonts.getFont(FontId::Secondary);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(fonts.getFont(FontId::Secondary), font);
    EXPECT_EQ(font->getHeight(), 16);
    EXPECT_EQ(font->getImage()->getWidth(), 9);
    // The font keeps a reference to its sheet under the alias. The glyph data is let go once the
    // font is built.
    EXPECT_EQ(resources.getReferenceCount(ALIAS_FONT_1_SHEET), 1);
    EXPECT_FALSE(resources.isCached(ALIAS_FONT_1_GLYPHS));

    EXPECT_EQ(fonts.getFont()->getImage()->getWidth(), 8);
    // Drops the font together with its sheet; the next request builds it again.
    fonts.releaseFont(FontId::Primary);
    EXPECT_FALSE(resources.isCached(IMAGE_FONT_0_SHEET));
    EXPECT_EQ(fonts.getFont()->getImage()->getWidth(), 8);
}

TEST_F(Fonts, OneWithoutItsGlyphsIsNullAndHoldsNothing) {
    ASSERT_TRUE(open());
    EXPECT_EQ(fonts.getFont(FontId::Secondary), nullptr);
    // The sheet does exist, so a font that fails for want of glyphs must not leave it cached.
    EXPECT_FALSE(resources.isCached(ALIAS_FONT_1_SHEET));
}

} // namespace
