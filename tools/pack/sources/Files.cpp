/*
 * Reads whole files into strings and writes bitmaps as PNG through cairo, with failure reported in
 * the return value.
 */
#include "Files.h"

#include "Colors.h"
#include "Owned.h"

#include <fstream>
#include <sstream>

#include <cairo.h>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::ifstream file(path, std::ios::binary);
    // An open stream alone is not enough, because some platforms let a directory be opened. The
    // overload with an error_code keeps a failed lookup from throwing.
    if (!file || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

bool writePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    constexpr uint32_t kOpaque = 0xFF000000;
    std::vector<uint32_t> argb;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color color = bitmap.colorAt(x, y);
            // Cairo's ARGB32 is premultiplied, so a fully transparent pixel has to be 0 in its
            // colour bits too.
            argb.push_back(color == kTransparent ? 0 : kOpaque | onScreen(color));
        }
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.width * static_cast<int>(sizeof(uint32_t))));
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace pack
