#pragma once

#include "Project.h"
#include "TemporaryDirectory.h"

#include <string>

/// A copy of the game's assets in a temporary folder, for a test to spoil.
class ScratchAssets {
public:
    ScratchAssets();

    const std::filesystem::path& folder() const { return m_folder.getPath(); }

    std::string read(const std::string& file) const;
    void write(const std::string& file, std::string_view contents) const;
    /// Replaces the first line that starts with `start`; there must be one.
    void replaceLine(const std::string& file, const std::string& start, const std::string& line) const;

    /// Runs one step of the packer.
    pack::Project run(void (*step)(pack::Project&)) const;

private:
    TemporaryDirectory m_folder;
};
