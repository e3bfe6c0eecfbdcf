#pragma once

#include "Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pack {

/// Renders an SVG file at the size that it declares. Pixels under half opacity become kTransparent and the
/// others take their full colour. The file may refer to files in its own folder or below, and its text is set
/// in the packer's own fonts whatever else is installed. On failure, `error` says why.
std::optional<Bitmap> renderSvgFile(const std::filesystem::path& file, std::string& error);

/// The same for a document in memory, whose references are resolved as though it were the file `location`.
std::optional<Bitmap> renderSvg(std::string_view document, const std::filesystem::path& location,
                                std::string& error);

/// The file of one of the packer's fonts, such as "RobotoCondensed-Bold.ttf".
std::optional<std::filesystem::path> findFontFile(std::string_view name);

} // namespace pack
