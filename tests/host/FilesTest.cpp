// The desktop host's files, on the real file system.

#include "HostFiles.h"
#include "NativePath.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

class RealFiles : public testing::Test {
protected:
    // The calls under test take UTF-16 names, so the joined native path is converted here, by the
    // same function that the round trip test at the end holds to account.
    std::u16string path(const char* name) const { return posix::fromNativePath((directory / name).native()); }

    // The file object dies at the end of this helper, so a later read or move meets no handle left
    // open by it. A failed open ends only this helper, not the test that called it.
    void write(const char* name, OpenMode mode, std::string_view text) const {
        const std::unique_ptr<File> file = openFile(path(name), mode);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->write({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), text.size());
        EXPECT_TRUE(file->flush());
    }

    // Reads through the standard library rather than the code under test. Extraction stops at
    // white space, so this serves for single words; a missing file gives an empty string.
    std::string read(const char* name) const {
        std::string word;
        std::ifstream(directory / name) >> word;
        return word;
    }

    TemporaryDirectory directory;
};

TEST_F(RealFiles, OpenInThreeModes) {
    EXPECT_FALSE(openFile(path("a"), OpenMode::Read));
    EXPECT_FALSE(openFile(path("."), OpenMode::Read));
    write("a", OpenMode::Overwrite, "longer");
    // Overwrite starts at the front and keeps the rest: "da" over "longer" leaves "danger".
    // Truncate drops the old text, which is why the size below is 3.
    write("a", OpenMode::Overwrite, "da");
    EXPECT_EQ(read("a"), "danger");
    write("a", OpenMode::Truncate, "new");

    const std::unique_ptr<File> file = openFile(path("a"), OpenMode::Read);
    uint8_t bytes[8]{};
    EXPECT_EQ(file->getSize(), 3);
    EXPECT_FALSE(file->setPosition(-1));
    EXPECT_TRUE(file->setPosition(1));
    EXPECT_EQ(file->read(bytes), 2U);
    EXPECT_EQ(bytes[0], 'e');
    EXPECT_EQ(file->getPosition(), 3);
    EXPECT_EQ(file->write(bytes), 0U);
}

TEST_F(RealFiles, OnlyReplaceTakesAnExistingTarget) {
    write("old", OpenMode::Truncate, "old");
    write("new", OpenMode::Truncate, "new");
    EXPECT_FALSE(moveFile(path("new"), path("old")));
    // A replacement without a source must fail before it touches the target, which the next line
    // reads back.
    EXPECT_FALSE(replaceFile(path("missing"), path("old")));
    EXPECT_EQ(read("old"), "old");

    EXPECT_TRUE(replaceFile(path("new"), path("old")));
    EXPECT_TRUE(moveFile(path("old"), path("moved")));
    EXPECT_EQ(read("moved"), "new");
    EXPECT_TRUE(deleteFile(path("moved")));
    EXPECT_FALSE(deleteFile(path("moved")));
    EXPECT_TRUE(std::filesystem::is_empty(directory.getPath()));
}

TEST(NativePath, AnyDirectoryNameSurvivesTheRoundTrip) {
    EXPECT_EQ(posix::fromNativePath("/a\u00E9\u2660\U0001F0A1"), u"/a\u00E9\u2660\U0001F0A1");
    // After one valid name come bytes that are not valid UTF-8: stray, overlong, cut short, a
    // surrogate, and one past U+10FFFF. The last name has a valid character whose second UTF-16
    // unit is DC80, followed by a stray byte 80.
    for (const std::string_view name : {"/a\u00E9\u2660\U0001F0A1", "caf\xE9", "\x80\xFF", "\xC0\xAF",
                                        "\xE2\x99", "\xED\xB2\x80", "\xF4\x90\x80\x80", "\U0001F080\x80"})
        EXPECT_EQ(posix::toNativePath(posix::fromNativePath(name)), name);
}

} // namespace
} // namespace host
