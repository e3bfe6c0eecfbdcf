/*
 * Checks how preferences, saved careers and settings travel between memory and storage. Expected
 * binary files are built field by field with prefsFile() and savedGame(), both finished by seal(),
 * so they do not rely on the managers' own writing. A typical test puts a file into the fixture's
 * storage, loads it, and compares the values and the bytes left behind. A second manager shows
 * that values came from the file and not from memory.
 */
#include "CAppSettingsMgr.h"
#include "COptionsMgr.h"
#include "CSaveGameMgr.h"
#include "FrameworkFixture.h"

#include <climits>
#include <map>

namespace {

using pack::Bytes;
using pack::ByteWriter;
using pack::toBytes;

/// Puts the CRC-32/BZIP2 in front, worked out bit by bit.
Bytes seal(const Bytes& body) {
    // The most significant bit goes first: each byte enters at the top, and a set bit shifted out
    // brings in the polynomial. The checksum covers the body alone.
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : body) {
        crc ^= uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc << 1 ^ (crc >> 31 ? 0x04C11DB7 : 0);
    }
    return ByteWriter().u32(~crc).bytes(body).take();
}

Bytes withFlippedBit(Bytes file, size_t offset) {
    file[offset] ^= 2;
    return file;
}

Bytes withoutLastByte(Bytes file) {
    file.pop_back();
    return file;
}

Bytes prefsFile(int sound, int vibration, int volume, uint32_t reserved = 0) {
    return seal(
        ByteWriter().u32(reserved).u32(0).u8(sound).u8(vibration).u8(volume).u8(0).u32(reserved).take());
}

/// A new career's file with some 32-bit words changed, by their offsets in the file.
Bytes savedGame(std::map<size_t, int64_t> words = {}) {
    // insert() leaves existing keys alone, so a caller's {40, 9000} wins over the 4500 here.
    // Offsets count the checksum, hence the body starts at 4; a word nobody set is created as 0 by
    // words[offset].
    words.insert({{40, 4500}, {44, 1}, {132, 4500}});
    ByteWriter body;
    for (size_t offset = 4; offset < 272; offset += 4)
        body.u32(words[offset]);
    return seal(body.take());
}

// `isWhole` is the expected answer of both load() and isCorrupt(): a file of full length is read
// and then found bad, while a short one gives false for both. Either way the defaults take its
// place.
struct BadFile {
    const char* fault;
    Bytes bytes;
    bool isWhole = true;
};

class Preferences : public FrameworkFixture {
protected:
    COptionsMgr options;
};

TEST_F(Preferences, StartAsTheDefaultsAndComeBackAsSaved) {
    EXPECT_FALSE(options.load());
    EXPECT_EQ(storage.get("prefs.dat"), prefsFile(1, 1, 10));

    options.setSoundOn(false);
    options.setVolume(3);
    EXPECT_TRUE(options.save());
    EXPECT_EQ(storage.get("prefs.dat"), prefsFile(0, 1, 3));

    COptionsMgr later;
    EXPECT_TRUE(later.load());
    EXPECT_FALSE(later.isCorrupt() || later.isSoundOn());
    EXPECT_TRUE(later.isVibrationOn());
    EXPECT_EQ(later.getVolume(), 3);
}

TEST_F(Preferences, KeepBytesThatTheyDoNotUnderstandAndNeverSaveABadVolume) {
    storage.put("prefs.dat", prefsFile(1, 0, 0, 0xCAFE));
    options.load();
    // 11 is stored as 10, the highest volume, while both 0xCAFE words survive loading and saving.
    options.setVolume(11);
    options.save();
    EXPECT_EQ(storage.get("prefs.dat"), prefsFile(1, 0, 10, 0xCAFE));
}

TEST_F(Preferences, ABadFileIsReplacedByTheDefaults) {
    // Flipping a bit of byte 14 turns volume 4 into 6, which is still valid, so just the checksum
    // can give it away. One manager serves every case, so load() must also clear the corrupt state
    // left by the case before.
    const BadFile cases[] = {
        {"flipped bit", withFlippedBit(prefsFile(0, 0, 4, 0xCAFE), 14)},
        {"too loud", prefsFile(0, 0, 11)},
        {"short", withoutLastByte(prefsFile(0, 0, 4)), false},
        {"empty", {}, false},
    };
    for (const BadFile& file : cases) {
        SCOPED_TRACE(file.fault);
        storage.put("prefs.dat", file.bytes);
        EXPECT_EQ(options.load(), file.isWhole);
        EXPECT_EQ(options.isCorrupt(), file.isWhole);
        EXPECT_EQ(options.getVolume(), 10);
        EXPECT_EQ(storage.get("prefs.dat"), prefsFile(1, 1, 10));
    }
}

class SavedGame : public FrameworkFixture {
protected:
    CSaveGameMgr saves;
    CareerRecord career;
};

TEST_F(SavedGame, StartsAsANewCareerAndComesBackAsSaved) {
    EXPECT_FALSE(saves.load(career));
    EXPECT_EQ(storage.get("savegame.dat"), savedGame());
    EXPECT_EQ(career, CareerRecord::makeDefault());

    career.setPlayerName(u"Al");
    career.bankroll = 1234567;
    career.tutorialSeen[3] = 1;
    saves.setCareer(career);
    saves.getSuspendedMatch() = {1, {}, {7, -8}};
    EXPECT_TRUE(saves.save());
    // The match fills the words at 4, 8 and 12, two UTF-16 units share the word at 16 with the
    // first one low, and tutorialSeen[3] is the top byte of the word at 268.
    const Bytes expected =
        savedGame({{4, 1}, {8, 7}, {12, -8}, {16, 'l' << 16 | 'A'}, {40, 1234567}, {268, 1 << 24}});
    EXPECT_EQ(storage.get("savegame.dat"), expected);

    CSaveGameMgr later;
    CareerRecord loaded;
    EXPECT_TRUE(later.load(loaded));
    EXPECT_FALSE(later.isCorrupt());
    EXPECT_EQ(loaded, career);
    later.save();
    EXPECT_EQ(storage.get("savegame.dat"), expected);

    later.reset();
    later.save();
    EXPECT_EQ(storage.get("savegame.dat"), savedGame());
}

TEST_F(SavedGame, ABadFileIsReplacedByANewCareer) {
    // All but the flipped and short files carry a correct checksum, so their values must be
    // refused on their own account. The endless name is ten units of 0xFFFF with an x where the
    // terminator belongs. The pending chip needs its count of 1 to be looked at.
    const BadFile cases[] = {
        {"flipped bit", withFlippedBit(savedGame(), 271)},
        {"flipped checksum", withFlippedBit(savedGame(), 0)},
        {"endless name", savedGame({{16, -1}, {20, -1}, {24, -1}, {28, -1}, {32, -1}, {36, 'x'}})},
        {"game type", savedGame({{44, 3}})},
        {"level", savedGame({{48, 4}})},
        {"highest level", savedGame({{52, -1}})},
        {"final progress", savedGame({{56, 3}})},
        {"bracket seat", savedGame({{148, 8}})},
        {"pending chip", savedGame({{228, 9}, {264, 1}})},
        {"pending count", savedGame({{264, 10}})},
        {"short", withoutLastByte(savedGame({{40, 9000}})), false},
    };
    for (const BadFile& file : cases) {
        SCOPED_TRACE(file.fault);
        storage.put("savegame.dat", file.bytes);
        career = {};
        EXPECT_EQ(saves.load(career), file.isWhole);
        EXPECT_EQ(saves.isCorrupt(), file.isWhole);
        EXPECT_EQ(career, CareerRecord::makeDefault());
        EXPECT_EQ(storage.get("savegame.dat"), savedGame());
    }
}

TEST_F(SavedGame, AFileThatCannotBeReadForAMomentIsNeverWrittenOver) {
    const Bytes file = savedGame({{40, 9000}});
    storage.put("savegame.dat", file);
    storage.put("prefs.dat", prefsFile(0, 0, 4));
    for (const int openOrRead : {0, 1}) {
        // The failure is set up again before each load; step 0 is the open and step 1 the read. An
        // unreadable file blocks save() until a later load succeeds, or a new career would
        // overwrite a good one.
        storage.failStep(openOrRead);
        EXPECT_FALSE(COptionsMgr().load());
        EXPECT_EQ(storage.get("prefs.dat"), prefsFile(0, 0, 4));

        storage.failStep(openOrRead);
        EXPECT_FALSE(saves.load(career));
        EXPECT_TRUE(saves.isUnreadable());
        EXPECT_FALSE(saves.save());
        EXPECT_EQ(storage.get("savegame.dat"), file);
    }
    EXPECT_TRUE(saves.load(career));
    EXPECT_EQ(career.bankroll, 9000);
    EXPECT_TRUE(saves.save());
}

TEST_F(SavedGame, AFailedSaveIsReportedAndLeavesTheFile) {
    COptionsMgr options;
    options.load();
    saves.load(career);
    options.setVolume(1);
    saves.getCareer().bankroll = 1;
    // One interruption holds for both saves that follow.
    storage.interruptAtStep(1);
    EXPECT_FALSE(options.save());
    EXPECT_FALSE(saves.save());
    EXPECT_EQ(storage.get("prefs.dat"), prefsFile(1, 1, 10));
    EXPECT_EQ(storage.get("savegame.dat"), savedGame());
}

TEST_F(SavedGame, TheDefaultNameIsCutToTenCharacters) {
    archive.addLanguage("en", "English", {{TEXT_DEFAULT_PLAYER_NAME, "Bartholomew"}});
    ASSERT_TRUE(open());
    EXPECT_EQ(saves.getPlayerName(), nullptr);
    saves.setDefaultPlayerName(resources);
    EXPECT_EQ(std::u16string(saves.getPlayerName()), u"Bartholome");
}

class Settings : public FrameworkFixture {
protected:
    void load(std::string_view text) {
        storage.put("properties.dat", text);
        settings.load(resources);
    }

    CAppSettingsMgr settings;
};

TEST_F(Settings, AreLinesOfKeySeparatorAndValue) {
    const std::string longText(40, 'x');
    // A value ends at the first character outside its word, so 1.5 gives 1 and the rest of the
    // line is dropped. With nothing after the separator, the next line's word is taken: a= before
    // b=2 gives a the value b. The first of two equal keys wins, case matters, and keys and values
    // stop at 31 characters.
    const struct {
        std::string text;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"a=1\r\n\t B_2-x : y rest=ignored\n\n", {{"a", "1"}, {"B_2-x", "y"}}},
        {"  # a=1\nb=2\n#", {{"b", "2"}}},
        {"a=first\na=second\nA=third", {{"a", "first"}, {"A", "third"}}},
        {"a=1.5", {{"a", "1"}}},
        {"a=\nb=2\nc=3", {{"a", "b"}, {"c", "3"}}},
        {"=1\nend", {{"", "1"}, {"end", ""}}},
        {"a=\xE9\nb=", {{"a", ""}, {"b", ""}}},
        {longText + "=" + longText, {{longText.substr(0, 31), longText.substr(0, 31)}}},
        {" \n", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        load(test.text);
        EXPECT_EQ(settings.getCount(), std::ssize(test.expected));
        for (const auto& entry : test.expected)
            EXPECT_STREQ(settings.getString(entry.first), entry.second.c_str());
    }
}

TEST_F(Settings, AreReadAsNumbersAndTruthValues) {
    // Truth needs the whole word true, in upper, lower or mixed case. Numbers stop at the first
    // character that is no digit, and one too large is held at INT_MAX.
    load("upper=TRUE\nmixed=True\nyes=yes\nlonger=trueish\nnegative=-12px\nhuge=99999999999999999999999");
    EXPECT_TRUE(settings.getBool("upper") && settings.getBool("mixed"));
    EXPECT_FALSE(settings.getBool("yes") || settings.getBool("longer") || settings.getBool("absent"));
    EXPECT_EQ(settings.getInt("negative"), -12);
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getInt("yes"), 0);
    EXPECT_EQ(settings.getInt("absent"), 0);
}

TEST_F(Settings, ComeFromTheArchiveWhenTheFileIsMissingOrEmpty) {
    settings.load(resources);
    EXPECT_EQ(settings.getCount(), 0);

    archive.addData(DATA_DEFAULT_SETTINGS, toBytes("from=archive"));
    ASSERT_TRUE(open());
    settings.load(resources);
    EXPECT_STREQ(settings.getString("from"), "archive");
    load("from=file");
    EXPECT_STREQ(settings.getString("from"), "file");
    // An empty file counts as missing, so the archive's text applies again. Its resource does not
    // stay cached once the settings are parsed.
    load("");
    EXPECT_STREQ(settings.getString("from"), "archive");
    EXPECT_FALSE(resources.isCached(DATA_DEFAULT_SETTINGS));
}

} // namespace
