#pragma once

#include <cstdint>
#include <memory>
#include <span>

/// The handset's screen.
namespace host {

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Size&) const = default;
};

/// Where a pixel keeps its colour. Bits outside the three masks mean nothing.
struct PixelLayout {
    int32_t bitsPerPixel = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;

    constexpr int32_t getBytesPerPixel() const { return bitsPerPixel / 8; }
    bool operator==(const PixelLayout&) const = default;
};

inline constexpr PixelLayout kLayout565 = {16, 0xF800, 0x07E0, 0x001F};
inline constexpr PixelLayout kLayout888 = {32, 0xFF0000, 0x00FF00, 0x0000FF};

struct ScreenMode {
    Size size = {240, 320};
    PixelLayout layout = kLayout565;

    /// Bytes in a row of a frame; rows have no padding.
    constexpr int32_t getPitch() const { return size.width * layout.getBytesPerPixel(); }
    constexpr int32_t getFrameSize() const { return getPitch() * size.height; }
};

/// A connection to the visible screen. It keeps the mode it was opened in, so after the handset is turned
/// it must be opened again.
class Screen {
public:
    virtual ~Screen() = default;

    virtual const ScreenMode& getMode() const = 0;

    /// Shows a whole frame of ScreenMode::getFrameSize bytes, top row first.
    virtual void present(std::span<const uint8_t> frame) = 0;
};

/// The screen's size as the handset is held now.
Size getScreenSize();

/// Null when there is no window or the screen cannot be reached.
std::unique_ptr<Screen> openScreen();

} // namespace host
