/*
 * Gives a test its own copy of the assets to change, and runs a packing step on that copy.
 */
#include "ScratchAssets.h"

#include "Files.h"

#include <gtest/gtest.h>

ScratchAssets::ScratchAssets() {
    std::filesystem::copy(KELM2_ASSETS, folder(), std::filesystem::copy_options::recursive);
}

std::string ScratchAssets::read(const std::string& file) const {
    return pack::readFile(folder() / file).value_or("");
}

void ScratchAssets::write(const std::string& file, std::string_view contents) const {
    ASSERT_TRUE(pack::replaceFile(folder() / file, pack::toBytes(contents))) << file;
}

void ScratchAssets::replaceLine(const std::string& file, const std::string& start,
                                const std::string& line) const {
    std::string contents = read(file);
    // The line break put before both strings lets the first line match too, and the place found in
    // the longer string is where the line starts in contents.
    const size_t at = ("\n" + contents).find("\n" + start);
    ASSERT_NE(at, std::string::npos) << file << " has no line that starts with " << start;
    write(file, contents.replace(at, contents.find('\n', at) - at, line));
}

pack::Project ScratchAssets::run(void (*step)(pack::Project&)) const {
    pack::Project project(folder());
    step(project);
    return project;
}
