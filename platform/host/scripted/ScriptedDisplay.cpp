/*
 * Gives the program a screen whose presented frames are copied into the handset's Display, where
 * getPixel can read them back as colours.
 */
#include "ScriptedDisplay.h"

#include "HostDebug.h"
#include "ScriptedHandset.h"

#include <bit>
#include <cstring>

namespace host {
namespace {

using scripted::Handset;

class MemoryScreen final : public Screen {
public:
    // The mode is copied, so a change to the display's mode after opening does not reach a screen
    // that is already open.
    explicit MemoryScreen(scripted::Display& display) : m_display(display), m_mode(display.mode) {}

    const ScreenMode& getMode() const override { return m_mode; }

    void present(std::span<const uint8_t> frame) override {
        m_display.lastFrame.mode = m_mode;
        m_display.lastFrame.bytes.assign(frame.begin(), frame.end());
        ++m_display.frameCount;
    }

private:
    scripted::Display& m_display;
    ScreenMode m_mode;
};

uint32_t getChannel(uint32_t pixel, uint32_t mask) {
    // Moves the channel down to bit 0 and scales it, adding half the divisor to round to nearest.
    // With mask 0xF800 the shift is 11 and full is 31, so a channel value of 16 gives (16 * 255 +
    // 15) / 31 = 132. The mask must be one unbroken run of bits.
    const int shift = std::countr_zero(mask);
    const uint32_t full = mask >> shift;
    return (((pixel & mask) >> shift) * UINT8_MAX + full / 2) / full;
}

} // namespace

uint32_t scripted::Frame::getPixel(int32_t x, int32_t y) const {
    if (bytes.empty() || x < 0 || y < 0 || x >= mode.size.width || y >= mode.size.height) {
        showError("There is no such pixel in the frame.");
        trap();
    }
    const PixelLayout& layout = mode.layout;
    uint32_t pixel = 0;
    // Copied bytewise because a pixel may be narrower than 32 bits and need not lie at an address
    // aligned for them.
    std::memcpy(&pixel, &bytes[y * mode.getPitch() + x * layout.getBytesPerPixel()],
                layout.getBytesPerPixel());
    return getChannel(pixel, layout.redMask) << 16 | getChannel(pixel, layout.greenMask) << 8 |
           getChannel(pixel, layout.blueMask);
}

Size getScreenSize() {
    return Handset::get().display.mode.size;
}

std::unique_ptr<Screen> openScreen() {
    Handset& handset = Handset::get();
    // The window has to be created first, since without one there is no screen to open.
    if (!handset.window.exists || handset.display.failsToOpen)
        return nullptr;
    return std::make_unique<MemoryScreen>(handset.display);
}

} // namespace host
