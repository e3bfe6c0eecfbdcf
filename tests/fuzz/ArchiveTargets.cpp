// The archive's file, and the records that the resource manager parses itself.

#include "CAppSettingsMgr.h"
#include "CResBank.h"
#include "DrawingTarget.h"

namespace {

using pack::ArchiveBuilder;

// A small archive with something of every kind, and every way to reach it.
constexpr ResourceId kLanguageBank = 0x08000001;
constexpr ResourceId kBank = 0x08000002;
constexpr ResourceId kNativeImage = 0x02000003;
constexpr ResourceId kPalettizedImage = 0x02000004;
constexpr ResourceId kPalette = 0x04000005;
constexpr ResourceId kPackedData = 0x03000006;
constexpr ResourceId kSound = 0x09000007;
constexpr ResourceId kKeyset = 0x05000008;
constexpr ResourceId kBankImage = 0x22020001;
constexpr ResourceId kBankData = 0x23020005;
constexpr ResourceId kRedirect = 0x06010000;
constexpr ResourceId kRecoloured = 0x06000001;

// Serves both as the list of resources to use one by one and as the content of the keyset. The
// keyset itself is left out, since it is loaded through a CResBank instead.
const std::vector<ResourceId> kEverything = {
    kLanguageBank, kBank,     kNativeImage, kPalettizedImage, kPalette, kPackedData, kSound,
    kBankImage,    kBankData, kRedirect,    kRecoloured,      TEXT_YES, TEXT_NO};

// Without a palette the bitmap is native. The pixels are filled with 1, so a palette passed here
// needs at least two colours, as {0, 1} has.
Bytes makeBitmap(const pack::Palette& palette = {}) {
    return pack::encodeBmp(pack::Bitmap::filled(2, 2, 1, palette));
}

Bytes makeBank() {
    // One member is a plain image and the other is always compressed, so reading the bank takes
    // both paths.
    return pack::makeAggregate({{kBankImage, makePlainRecord(makeBitmap()), pack::kTagNativeImage},
                                {kBankData, pack::makeRecord(Bytes(40), pack::Compression::Always)}});
}

Bytes makeLanguageBank() {
    return pack::makeAggregate({{TEXT_YES, makePlainRecord(pack::toBytes("S\xC3\xAD"))},
                                {TEXT_NO, makePlainRecord(pack::toBytes("No"))}});
}

Bytes makeIndex() {
    // Both languages name the same bank, so the texts can be found whichever one is selected.
    return pack::makeIndex(
        {.aliasWords = {kPackedData, kPalettizedImage, 0, kPalette},
         .languages = {{kLanguageBank, "es", "Espa\xC3\xB1ol"}, {kLanguageBank, "en", "E"}},
         .banks = {kBank}});
}

/// The records whose bytes are a target's input, each with a sound payload.
std::map<ResourceId, Bytes> makeTables() {
    // An entry here is both a record of the small archive and the seed of the target that replaces
    // it, so the seed gives back the archive as it was.
    return {{RES_ID_INDEX, makeIndex()},
            {kLanguageBank, makeLanguageBank()},
            {kBank, makeBank()},
            {kKeyset, pack::makeKeyset(kEverything)},
            {kPalette, pack::encodePalette({0x102030, 0x405060})}};
}

ArchiveBuilder makeSmallArchive() {
    ArchiveBuilder archive;
    archive.addRecord(kNativeImage, makePlainRecord(makeBitmap()), pack::kTagNativeImage)
        .addRecord(kPalettizedImage, makePlainRecord(makeBitmap({0, 1})), pack::kTagPalettizedImage)
        .addData(kPackedData, Bytes(100), pack::Compression::Always)
        .addRecord(kSound, makePlainRecord(Bytes(8)), RES_TAG_PCM16);
    for (const auto& [id, payload] : makeTables())
        archive.addRecord(id, makePlainRecord(payload));
    return archive;
}

/// The input is the whole file.
class ArchiveTarget : public DrawingTarget {
public:
    Seeds makeSeeds() override {
        // The two files hold the same records and differ in the form of their id table, so that
        // the fuzzer starts with both.
        return {m_archive.build(), m_archive.build(ArchiveBuilder::IdTable::Plain)};
    }

    // Opens the input as the archive, selects the languages and then uses each listed resource. An
    // input that cannot be opened ends here.
    bool run(ByteSpan input) override {
        CResMgr resources(getBlitter());
        if (!openArchive(resources, input))
            return false;
        chooseLanguages(resources);
        bool complete = true;
        // A resource that fails only clears the flag, so the ones after it are still used.
        for (const ResourceId id : kEverything)
            complete &= use(resources, id);
        // The keyset comes first in the condition because it must be loaded even when a resource
        // has already failed.
        return loadKeyset(resources) && complete;
    }

protected:
    ArchiveBuilder m_archive = makeSmallArchive();

private:
    static void chooseLanguages(CResMgr& resources) {
        // Counts down so that language 0 is the one left selected for the lookups that follow.
        // With no languages, nothing is selected.
        for (int language = resources.getLanguageCount() - 1; language >= 0; --language) {
            touch(std::as_bytes(std::span(resources.getLanguageCode(language))));
            touchText(resources.getLanguageName(language));
            resources.selectLanguage(language);
        }
    }

    static void touchText(std::u16string_view text) { touch(std::as_bytes(std::span(text))); }

    // Gets the resource, reads it as whichever type it turns out to be, and releases it. The views
    // and the image belong to the resource, so the release has to come after their use.
    static bool use(CResMgr& resources, ResourceId id) {
        CResource* resource = resources.get(id);
        if (!resource)
            return false;
        if (const auto* text = resource->as<char16_t>())
            touchText(text);
        if (const auto* record = resource->as<CBinRes>())
            touch(std::as_bytes(record->getPayload()));
        // Draws across the top left corner: of a 2 by 2 image at -1, -1, only one pixel lands on
        // the screen, and the rest must be clipped.
        if (const auto* image = resource->as<CSoftwareImage>())
            image->drawWhole(kClip, -1, -1);
        resources.release(id);
        return true;
    }

    static bool loadKeyset(CResMgr& resources) {
        CResBank bank(resources);
        bank.begin(kKeyset);
        // The bank loads in steps, and the loop lasts until the state is no longer Loading,
        // whether that is through success or failure.
        while (bank.getState() == CResBank::State::Loading)
            bank.step();
        // The members are released before the state is judged, so a load that failed halfway gives
        // back what it took as well.
        return bank.releaseMembers(kKeyset) && bank.getState() == CResBank::State::Done;
    }
};

/// The input is the payload of one record of a sound archive.
class RecordTarget : public ArchiveTarget {
public:
    explicit RecordTarget(ResourceId record) : m_record(record) {}

    // The record must be one of the keys of makeTables(), because at() throws for any other.
    Seeds makeSeeds() override { return {makeTables().at(m_record)}; }

    bool run(ByteSpan input) override {
        // Puts the input into the archive that the target keeps, where it stays until the next
        // input takes its place. The other records remain sound, so a failure comes from this one.
        return ArchiveTarget::run(m_archive.addRecord(m_record, makePlainRecord(input)).build());
    }

private:
    ResourceId m_record;
};

// The input is the text of the settings file. No archive is opened for the resource manager that
// load() is given.
class SettingsTarget : public DrawingTarget {
public:
    Seeds makeSeeds() override {
        // The second seed mixes both separators, both line endings, a leading tab and a repeated
        // key, and it ends without a newline. Its number is one below the smallest 32-bit integer.
        return {m_real.getPayload(DATA_DEFAULT_SETTINGS),
                pack::toBytes("# A comment\r\nnumber = -2147483649\n\tflag:TRUE\nflag = false")};
    }

    bool run(ByteSpan input) override {
        putFile("properties.dat", input);
        CResMgr resources(getBlitter());
        CAppSettingsMgr settings;
        settings.load(resources);
        // Asks for each key both as a number and as a flag, so the conversions also meet values
        // that were written for the other type.
        for (const std::string_view key : {CAppSettingsMgr::kLocalisationTestKey, {"number"}, {"flag"}, {}}) {
            settings.getInt(key);
            settings.getBool(key);
        }
        return settings.getCount() > 0;
    }
};

} // namespace

// The five record targets share one class and differ only in the id that is passed as a template
// argument.
std::vector<NamedTarget> getArchiveTargets() {
    return {{"archive", createTarget<ArchiveTarget>},
            {"index", createTarget<RecordTarget, RES_ID_INDEX>},
            {"aggregate", createTarget<RecordTarget, kBank>},
            {"language", createTarget<RecordTarget, kLanguageBank>},
            {"keyset", createTarget<RecordTarget, kKeyset>},
            {"palette", createTarget<RecordTarget, kPalette>},
            {"settings", createTarget<SettingsTarget>}};
}
