/*
 * Runs the packer as a separate program in a scratch folder and checks its exit code, its messages
 * and the files it leaves. The error stream of a run goes to errors.txt and is read back from
 * there, so the messages are those of the latest run. The last test calls replaceFile directly.
 */
#include "Files.h"
#include "ScratchAssets.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class PackTool : public testing::Test {
protected:
    /// Runs the packer in the scratch folder, and gives its exit code.
    int run(const std::string& arguments, const std::string& environment = "") {
        // The cd comes first, so relative paths and a $PWD in the environment both mean the
        // scratch folder.
        const std::string command = "cd '" + assets.folder().string() + "' && " + environment +
                                    " '" KELM2_PACKER "' " + arguments + " 2>errors.txt";
        return WEXITSTATUS(std::system(command.c_str()));
    }

    std::string errors() const { return assets.read("errors.txt"); }

    ScratchAssets assets;
};

TEST_F(PackTool, GivesTheSameBytesInAnotherFolderAndWithoutTheMachinesFonts) {
    assets.write("no-fonts.conf", "<fontconfig/>");
    ASSERT_EQ(run(". again.big --review pictures", "LANG=de_DE.UTF-8 FONTCONFIG_FILE=$PWD/no-fonts.conf"), 0)
        << errors();
    // EXPECT_TRUE keeps a failure from printing two whole archives, as EXPECT_EQ would.
    EXPECT_TRUE(assets.read("again.big") == pack::readFile(KELM2_ARCHIVE));
    EXPECT_THAT(assets.read("pictures/IMAGE_FELT.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(PackTool, ARefusalNamesItsCausesAndLeavesThePreviousArchive) {
    // Random bytes do not shrink when compressed, so this file alone uses up the 2000000 bytes and
    // the archive goes over the limit.
    std::string incompressible(2'000'000, '\0');
    std::generate(incompressible.begin(), incompressible.end(), std::mt19937());
    assets.write("properties.dat", incompressible);
    assets.write("images.toml", "");
    assets.write("sounds.toml", "");
    assets.write("kelm2.big", "previous");

    EXPECT_EQ(run(". kelm2.big"), 1);
    EXPECT_THAT(errors(), HasSubstr("images.toml: IMAGE_FELT: is missing"));
    EXPECT_THAT(errors(), HasSubstr("sounds.toml: SOUND_LOGO: is missing"));
    EXPECT_THAT(errors(), HasSubstr("bytes, and may take 2000000"));
    EXPECT_EQ(assets.read("kelm2.big"), "previous");
}

TEST_F(PackTool, ExplainsItsUse) {
    // Exit code 2 marks wrong usage, here the unknown option --preview, while a refusal of the
    // assets gives 1.
    EXPECT_EQ(run(". kelm2.big --preview pictures"), 2);
    EXPECT_THAT(errors(), HasSubstr("Usage: kelm2-pack"));
}

TEST(ReplaceFile, AFailureLeavesNothingBehind) {
    const ScratchAssets assets;
    EXPECT_FALSE(pack::replaceFile(assets.folder() / "absent/kelm2.big", pack::toBytes("new")));
    // Here the target is an existing folder, whose place a file cannot take.
    EXPECT_FALSE(pack::replaceFile(assets.folder() / "texts", pack::toBytes("new")));
    EXPECT_FALSE(std::filesystem::exists(assets.folder() / "texts.new"));
}

} // namespace
