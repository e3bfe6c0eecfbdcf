/*
 * Cuts single parts out of an opponent's SVG file by element id. cut() answers from its cache or
 * calls render(), which wraps the file in a document that shows one element, draws that on a fixed
 * canvas and crops it to its visible pixels. A failure comes back as a Cutout with an error text
 * and is cached like a success.
 */
#include "OpponentDrawing.h"

#include "Svg.h"

#include <algorithm>
#include <sstream>

namespace pack {
namespace {

/// A document that shows nothing of `file` but the element `id`. The file is included, not referred to, so
/// that its style sheets apply.
std::string isolate(const std::string& file, const std::string& id) {
    std::ostringstream svg;
    // Subtracting kLeft and kTop moves the figure's origin to pixel (80, 144) of the canvas, so
    // parts to the left of it and above it are drawn as well.
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" width=")"
        << OpponentDrawing::kWidth << R"(" height=")" << OpponentDrawing::kHeight << R"(">)"
        << R"(<defs><xi:include href=")" << file << R"("/></defs>)"
        << R"(<use href="#)" << id << R"(" x=")" << -OpponentDrawing::kLeft << R"(" y=")"
        << -OpponentDrawing::kTop << R"("/></svg>)";
    return svg.str();
}

/// Inclusive, and inside out for a picture that is all transparent.
struct Bounds {
    int left, top, right, bottom;
};

Bounds opaqueBounds(const Bitmap& picture) {
    Bounds bounds{picture.width, picture.height, -1, -1};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) != kTransparent)
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x), y};
        }
    }
    return bounds;
}

Bitmap crop(const Bitmap& picture, const Bounds& bounds) {
    Bitmap cropped = Bitmap::filled(bounds.right - bounds.left + 1, bounds.bottom - bounds.top + 1, 0);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x)
            cropped.at(x, y) = picture.at(bounds.left + x, bounds.top + y);
    }
    return cropped;
}

} // namespace

const OpponentDrawing::Cutout& OpponentDrawing::cut(const std::string& id) {
    const auto known = m_cutouts.find(id);
    // References into a std::map survive later insertions, so a caller may keep one while it cuts
    // other parts.
    return known != m_cutouts.end() ? known->second : m_cutouts.emplace(id, render(id)).first->second;
}

OpponentDrawing::Cutout OpponentDrawing::render(const std::string& id) const {
    const std::string name = m_file.filename().string();
    const auto failure = [&](const std::string& reason) { return Cutout{{}, 0, 0, name + ": " + reason}; };

    std::string error;
    const std::optional<Bitmap> canvas = renderSvg(isolate(name, id), m_file, error);
    if (!canvas)
        return failure(error);
    const Bounds bounds = opaqueBounds(*canvas);
    if (bounds.right < bounds.left)
        return failure("draws nothing with the id \"" + id + "\"");
    // A part that touches the canvas's edge may have been clipped there, so it is refused. That
    // leaves x from -79 to 78 and y from -143 to 46.
    if (bounds.left == 0 || bounds.top == 0 || bounds.right == kWidth - 1 || bounds.bottom == kHeight - 1)
        return failure("\"" + id + "\" reaches too far from the figure's origin");
    return {crop(*canvas, bounds), kLeft + bounds.left, kTop + bounds.top, {}};
}

} // namespace pack
