/*
 * Tries the file functions on the scripted storage of the test platform, which counts the steps of
 * an operation and can fail one or cut the power there. The save tests first measure how many
 * steps a good save takes and then break it at each of them in turn. The others cover paths,
 * whole-file reads, streams, loading into strings and records, and the checksum.
 */
#include "CBinRes.h"
#include "CCrc32.h"
#include "CFileInputStream.h"
#include "CFileOutputStream.h"
#include "FileUtil.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Optional;
using Bytes = std::vector<uint8_t>;

// These differ in length and in every byte, so a half-written file matches neither.
const Bytes kOld{1, 2, 3};
const Bytes kNew{4, 5, 6, 7};

class Files : public testing::Test {
protected:
    /// How many steps a save takes when nothing goes wrong.
    int countSaveSteps() {
        const int before = storage.getStepCount();
        EXPECT_TRUE(safeWriteSaveFile(u"save.dat", kNew));
        return storage.getStepCount() - before;
    }

    TestPlatform platform;
    host::scripted::Storage& storage = platform.handset.storage;
};

TEST_F(Files, PathsSplitAtTheLastSeparator) {
    struct Case {
        std::u16string_view path, directory, name;
    };
    for (const Case& c :
         {Case{u"/a/b/c", u"/a/b", u"c"}, {u"/c", u"/", u"c"}, {u"c", u"", u"c"}, {u"a/", u"a", u""}}) {
        EXPECT_TRUE(getDirectoryPart(c.path).getView() == c.directory);
        EXPECT_TRUE(getFileNamePart(c.path).getView() == c.name);
    }
    EXPECT_TRUE(makeAppPath(u"x").getView() == u"/game/x");
}

TEST_F(Files, WholeFilesAreReadWholeOrNotAtAll) {
    Bytes buffer(kOld.size());
    EXPECT_FALSE(readSaveFile(u"a", buffer));
    // Reading nothing succeeds even without a file, whereas writing nothing is refused. The safe
    // write further down accepts it, and the file is gone afterwards.
    EXPECT_TRUE(readSaveFile(u"a", {}));
    EXPECT_FALSE(writeSaveFile(u"a", {}));

    ASSERT_TRUE(writeSaveFileTwin(u"a", kOld));
    EXPECT_TRUE(readAppFile(u"a", buffer));
    EXPECT_EQ(buffer, kOld);
    buffer.push_back(0);
    EXPECT_FALSE(readSaveFileTwin(u"a", buffer));

    EXPECT_TRUE(safeWriteSaveFileTwin(u"a", {}));
    EXPECT_FALSE(storage.has("a"));
}

TEST_F(Files, ASaveThatFailsAtAnyStepSaysSoAndLeavesTheOldFile) {
    for (int step = countSaveSteps() - 1; step >= 0; --step) {
        storage.put("save.dat", kOld);
        storage.failStep(step);
        EXPECT_FALSE(safeWriteSaveFile(u"save.dat", kNew)) << step;
        EXPECT_EQ(storage.get("save.dat"), kOld) << step;
        EXPECT_THAT(storage.getNames(), ElementsAre("save.dat")) << step;
    }
}

TEST_F(Files, APowerCutAtAnyStepOfASaveLeavesTheOldFileOrTheNewOne) {
    // Starts one past the last step, so a save that finishes before the cut is tried too. After a
    // reported success the new file must be there; otherwise either will do, but one must exist.
    for (int step = countSaveSteps(); step >= 0; --step) {
        storage.put("save.dat", kOld);
        storage.interruptAtStep(step);
        const bool saved = safeWriteSaveFile(u"save.dat", kNew);
        storage.cyclePower();
        EXPECT_THAT(storage.get("save.dat"), Optional(AnyOf(kNew, saved ? kNew : kOld))) << step;
    }
}

TEST_F(Files, StreamsWriteAndReadAFile) {
    const CStrWChar path = makeSavePath(u"numbers");
    CFileInputStream in(ByteOrder::BigEndian);
    EXPECT_FALSE(in.open(path));

    CFileOutputStream out(ByteOrder::BigEndian);
    // Written before opening, so it is lost: the file holds 1, 2, 3, 4, and after skipping one
    // byte the read gives 0x0203.
    out.writeU8(9);
    EXPECT_TRUE(out.hasError());
    ASSERT_TRUE(out.open(path));
    out.writeU32(0x01020304);
    out.close();

    ASSERT_TRUE(in.open(path));
    in.skip(1);
    EXPECT_EQ(in.readU16(), 0x0203);
    EXPECT_EQ(in.available(), 1U);
    EXPECT_EQ(in.readU16(), 0);
    EXPECT_TRUE(in.hasError());
}

TEST_F(Files, StringsAndRecordsLoadAFile) {
    // The length is given because the text contains zero bytes. Read as UTF-16, the fifth byte is
    // half a character and is dropped; read as narrow text, all five count.
    storage.put("text", std::string_view("h\0i\0!", 5));
    CStrWChar wide;
    ASSERT_TRUE(wide.loadFile(makeAppPath(u"text")));
    EXPECT_TRUE(wide.getView() == u"hi");

    CStrChar narrow;
    ASSERT_TRUE(narrow.loadFile(makeAppPath(u"text")));
    EXPECT_EQ(narrow.getLength(), 5);
    EXPECT_FALSE(narrow.loadFile(u"missing"));
    EXPECT_TRUE(narrow.isEmpty());

    CBinRes record;
    ASSERT_TRUE(record.loadFile(makeAppPath(u"text")));
    EXPECT_EQ(record.getPayload().size(), 5U);
    EXPECT_FALSE(record.loadFile(u"missing"));
}

TEST_F(Files, TheChecksumHasItsPublishedCheckValue) {
    const CCrc32* crc = CCrc32::getInstance();
    EXPECT_EQ(CSingleton::find(0x02744002), crc);
    // The digits 1 to 9 are the customary input for comparing CRCs. The result is that of the
    // CRC-32 in bzip2; the one in zlib takes the bits in reflected order and gives 0xCBF43926.
    EXPECT_EQ(crc->compute(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xFC891918U);
}

} // namespace
