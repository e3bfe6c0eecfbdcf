/*
 * Shows the opponent's tilt as a bar that fills upwards and changes colour with its value.
 * setValue keeps the old value beside the new one; for a rise, update first runs the highlight,
 * then a blend between the two, and at its end makes them equal. getShownValue turns these timers
 * into the one value from which draw takes the bar's height, its colours and the blinking at full
 * tilt.
 */
#include "CGameDisplayElementTiltMeter.h"

#include "CGameApp.h"
#include "CUtility.h"
#include "PlatformTime.h"

#include <algorithm>

namespace {

constexpr int kHighlightMs = 2000;
constexpr int kBlendMs = 1000;
constexpr int kHalfTilt = kFullTilt / 2;

/// The bar is shaded from its left edge to its right.
struct BarColours {
    int leftRed;
    int rightRed;
    int leftGreen;
    int rightGreen;
};

constexpr BarColours kCalm = {90, 31, 218, 75};
constexpr BarColours kUneasy = {231, 89, 232, 89};
constexpr BarColours kOnTilt = {218, 75, 0, 0};

constexpr int mix(int from, int to, int part, int whole) {
    return from + (to - from) * part / whole;
}

// The two blends join at kHalfTilt, where the colours are exactly kUneasy. A quarter of the way up
// the meter, the left red is about 160, midway between 90 and 231.
BarColours getBarColours(int value) {
    const bool isLow = value <= kHalfTilt;
    const BarColours& from = isLow ? kCalm : kUneasy;
    const BarColours& to = isLow ? kUneasy : kOnTilt;
    const auto blend = [&](int BarColours::*channel) {
        return mix(from.*channel, to.*channel, isLow ? value : value - kHalfTilt, kHalfTilt);
    };
    return {blend(&BarColours::leftRed), blend(&BarColours::rightRed), blend(&BarColours::leftGreen),
            blend(&BarColours::rightGreen)};
}

bool isOddSlice(uint32_t timeMs, uint32_t sliceMs) {
    return timeMs / sliceMs % 2 != 0;
}

} // namespace

void CGameDisplayElementTiltMeter::setValue(int value) {
    // The next climb starts from the last value set, even if a blend was still short of it. A fall
    // starts no highlight, so it shows at once unless one is still running.
    m_previous = std::exchange(m_value, std::clamp(value, 0, kFullTilt));
    m_blendMs = 0;
    if (m_value > m_previous)
        m_highlightMs = kHighlightMs;
}

void CGameDisplayElementTiltMeter::reset() {
    m_value = m_previous = m_blendMs = m_highlightMs = 0;
}

void CGameDisplayElementTiltMeter::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    // The blend is counted down before the highlight, so a climb that begins in this update does
    // not lose the same elapsed time.
    if (countDown(m_blendMs, elapsedMs))
        m_previous = m_value;
    if (countDown(m_highlightMs, elapsedMs) && m_previous != m_value)
        m_blendMs = kBlendMs;
}

int CGameDisplayElementTiltMeter::getShownValue() const {
    if (m_blendMs > 0)
        return mix(m_previous, m_value, kBlendMs - m_blendMs, kBlendMs);
    return m_highlightMs > 0 ? m_previous : m_value;
}

bool CGameDisplayElementTiltMeter::isBlinkedOff(int shownValue) const {
    constexpr uint32_t kHighlightBlinkMs = 300;
    constexpr uint32_t kFullBlinkMs = 500;
    // The highlight counts down from 2000, which is slice 6 and visible, and first goes dark at
    // 1799, in slice 5. It ends in slice 0, so the meter is visible again when the climb begins.
    return isOddSlice(m_highlightMs, kHighlightBlinkMs) ||
           (shownValue == kFullTilt && isOddSlice(platformGetTickCount(), kFullBlinkMs));
}

/// Column i of the bar uses entry i of its palette.
void CGameDisplayElementTiltMeter::colourBar(int value) const {
    constexpr int kMaxShades = 16;
    CPalettizedImage* bar = getApp().getResMgr().pinPalettizedImage(IMAGE_TILT_BAR);
    if (!bar)
        return;
    const BarColours colours = getBarColours(value);
    const int count = std::min(bar->getWidth(), kMaxShades);
    // Keeps mix from dividing by zero when the bar is a single pixel wide.
    const int last = std::max(count - 1, 1);
    for (int entry = 0; entry < count; ++entry) {
        bar->setPaletteEntry(entry, static_cast<uint8_t>(mix(colours.leftRed, colours.rightRed, entry, last)),
                             static_cast<uint8_t>(mix(colours.leftGreen, colours.rightGreen, entry, last)),
                             0);
    }
}

void CGameDisplayElementTiltMeter::draw() {
    const int value = getShownValue();
    if (getState() == MenuMode::Shown || isBlinkedOff(value))
        return;
    const CTablePainter& painter = getPainter();
    const CTablePainter::AlphaScope fade(painter, CTablePainter::kOpaque - getAlpha());
    const int x = CUtility::getScreenWidth() - painter.getWidth(IMAGE_TILT_METER);
    painter.drawImage(IMAGE_TILT_METER, x, 0);

    colourBar(value);
    const int barHeight = painter.getHeight(IMAGE_TILT_BAR);
    const int rows = barHeight * value / kFullTilt;
    const int bottom = painter.getHeight(IMAGE_TILT_METER) - getWord(LayoutWord::TiltBarMarginBottom);
    // The foot of the bar stays put: with a height of 60 at half tilt, the lower 30 rows are
    // drawn, starting 30 above the bottom.
    painter.drawPart(IMAGE_TILT_BAR, x + getWord(LayoutWord::TiltBarX), bottom - rows,
                     {0, barHeight - rows, painter.getWidth(IMAGE_TILT_BAR), rows});
}
