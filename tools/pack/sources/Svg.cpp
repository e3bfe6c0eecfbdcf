/*
 * Turns SVG documents into bitmaps through librsvg, cairo and fontconfig. Both entry points end in
 * renderSvg(), which sets up the fonts once per process, parses the document and hands it to
 * render(). That draws on a cairo surface of the declared size, and toBitmap() converts the
 * surface pixel by pixel. Failures travel back as an empty optional with the reason in `error`.
 */
#include "Svg.h"

#include "Files.h"
#include "Owned.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#ifdef KELM2_SANITIZE
/// The text stack keeps its caches until the process ends, through pointers that the leak checker cannot
/// follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:librsvg\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace pack {
namespace {

constexpr int kMaxSide = 2048;
constexpr uint32_t kHalfOpacity = 128;

/// Sorted, because the order settles ties when a font is matched.
std::set<std::filesystem::path> fontFiles() {
    std::set<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty set instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KELM2_FONT_FOLDER, error)) {
        if (entry.path().extension() == ".ttf")
            files.insert(entry.path());
    }
    return files;
}

/// Replaces the machine's font configuration, its hinting and substitution rules included.
bool useOnlyOurFonts() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const std::filesystem::path& file : fontFiles())
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    // Fontconfig keeps its own reference to the current configuration, so the local owner may let
    // go of it.
    return FcConfigSetCurrent(config.get()) == FcTrue;
}

// Takes ownership of `cause`, which may be null. The message must be copied before g_clear_error()
// frees it.
std::nullopt_t fail(GError* cause, std::string& error) {
    error = cause ? cause->message : "cannot be rendered";
    g_clear_error(&cause);
    return std::nullopt;
}

/// From cairo's premultiplied ARGB.
Color toColor(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha < kHalfOpacity)
        return kTransparent;
    Color color = 0;
    // Undoes the premultiplication, rounding to nearest: a channel of 100 at alpha 200 gives
    // (25500 + 100) / 200 = 128. The test above keeps alpha from being zero here, and the minimum
    // stops a channel larger than its alpha from spilling into the next one.
    for (const int shift : {16, 8, 0})
        color |= std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    // An opaque pixel must not vanish by having the colour of transparency.
    return color == kTransparent ? color - 1 : color;
}

Bitmap toBitmap(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing, so it must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    Bitmap bitmap =
        Bitmap::filled(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), 0);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the stride, because cairo may pad them beyond the width.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        std::transform(row, row + bitmap.width, &bitmap.at(0, y), toColor);
    }
    return bitmap;
}

// The limits are tested before the casts to int in render(). A side of 12.5 is refused rather than
// rounded, and NaN fails the comparisons.
bool isUsableSide(double pixels) {
    return pixels >= 1 && pixels <= kMaxSide && pixels == std::floor(pixels);
}

std::optional<Bitmap> render(RsvgHandle* handle, std::string& error) {
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &viewport.width, &viewport.height) ||
        !isUsableSide(viewport.width) || !isUsableSide(viewport.height)) {
        error = "needs a width and a height in whole pixels, at most " + std::to_string(kMaxSide);
        return std::nullopt;
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width), static_cast<int>(viewport.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    GError* cause = nullptr;
    // The viewport's origin is still zero and its size is that of the surface, so the picture
    // fills the bitmap exactly.
    if (!rsvg_handle_render_document(handle, canvas.get(), &viewport, &cause))
        return fail(cause, error);
    return toBitmap(surface.get());
}

} // namespace

std::optional<Bitmap> renderSvgFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> document = readFile(file);
    if (!document) {
        error = "cannot be read";
        return std::nullopt;
    }
    return renderSvg(*document, file, error);
}

std::optional<Bitmap> renderSvg(std::string_view document, const std::filesystem::path& location,
                                std::string& error) {
    // Being static, this runs on the first call only, before any document is parsed, and a failure
    // is remembered for all later calls.
    static const bool fontsReady = useOnlyOurFonts();
    if (!fontsReady)
        return fail(nullptr, error);

    const Owned<GFile, g_object_unref> base(g_file_new_for_path(location.c_str()));
    // The stream reads the caller's memory without copying it. That is enough, because the handle
    // is loaded synchronously while `document` is alive.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(document.data(), static_cast<gssize>(document.size()), nullptr));
    GError* cause = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &cause));
    if (!handle)
        return fail(cause, error);
    return render(handle.get(), error);
}

// When two folders hold a file of the same name, the first in path order wins.
std::optional<std::filesystem::path> findFontFile(std::string_view name) {
    for (const std::filesystem::path& file : fontFiles()) {
        if (file.filename() == name)
            return file;
    }
    return std::nullopt;
}

} // namespace pack
