#pragma once

#include "CCrc32.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

/// A structure that is a saved file byte for byte, and starts with the checksum of all that follows.
template <typename Image>
concept SavedImage =
    std::has_unique_object_representations_v<Image> && std::is_same_v<decltype(Image::checksum), uint32_t>;

static_assert(std::endian::native == std::endian::little, "Saved files are stored as they lie in memory.");

template <SavedImage Image>
std::span<uint8_t> getBytes(Image& image) {
    return {reinterpret_cast<uint8_t*>(&image), sizeof(Image)};
}

template <SavedImage Image>
uint32_t computeChecksum(Image& image) {
    static_assert(offsetof(Image, checksum) == 0);
    return CCrc32::compute(getBytes(image).subspan(sizeof(image.checksum)));
}
