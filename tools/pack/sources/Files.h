#pragma once

#include "Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a picture as the game's 16-bit screen shows it.
bool writePng(const std::filesystem::path& path, const Bitmap& bitmap);

} // namespace pack
