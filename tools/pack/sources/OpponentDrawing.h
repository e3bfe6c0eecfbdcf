#pragma once

#include "Bitmap.h"

#include <filesystem>
#include <map>
#include <string>

namespace pack {

/// An opponent's SVG file, from which parts are cut by their ids.
class OpponentDrawing {
public:
    /// The area around the figure's origin in which parts may lie.
    static constexpr int kLeft = -80;
    static constexpr int kTop = -144;
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 192;

    /// A part cropped to its pixels, with its top-left corner in figure coordinates.
    struct Cutout {
        Bitmap picture;
        int x = 0;
        int y = 0;
        /// Why there is no picture; empty when there is one.
        std::string error;
    };

    explicit OpponentDrawing(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Renders each part once, however often it is asked for.
    const Cutout& cut(const std::string& id);

private:
    Cutout render(const std::string& id) const;

    std::filesystem::path m_file;
    std::map<std::string, Cutout> m_cutouts;
};

} // namespace pack
