/*
 * Flattens a frame into packed RGB bytes, row by row, and hands them to libpng's simplified API.
 * An empty frame gives false and no file.
 */
#include "Screenshot.h"

#include <png.h>

#include <vector>

bool writePng(const host::scripted::Frame& frame, const std::filesystem::path& path, int scale) {
    if (frame.bytes.empty())
        return false;
    const int32_t width = frame.mode.size.width * scale;
    const int32_t height = frame.mode.size.height * scale;

    std::vector<uint8_t> channels;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The division repeats a pixel: at scale 2, columns 0 and 1 both read source column 0.
            const uint32_t rgb = frame.getPixel(x / scale, y / scale);
            for (const int shift : {16, 8, 0})
                channels.push_back(static_cast<uint8_t>(rgb >> shift));
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, channels.data(), 0, nullptr) != 0;
}
