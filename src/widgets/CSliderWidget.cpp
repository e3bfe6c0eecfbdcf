/*
 * Draws a scroll bar from the values last given to setValues: the thumb's length shows the page
 * and its place shows the position.
 */
#include "CSliderWidget.h"

#include "CUtility.h"

#include <algorithm>

namespace {

constexpr int kTrackInset = 1;
constexpr int kShortestThumbsPerScreen = 8;

// The 64-bit part keeps the product from overflowing an int. The whole must not be zero, which
// draw checks beforehand.
int proportionOf(int length, int64_t part, int64_t whole) {
    return static_cast<int>(length * part / whole);
}

} // namespace

void CSliderWidget::setValues(int position, int range, int page) {
    m_position = position;
    m_range = range;
    m_page = page;
    requestRedraw();
}

void CSliderWidget::layout() {
    setPreferredExtent(WIDGET_SIZE_FILL, getThickness());
}

void CSliderWidget::draw() {
    drawBackground();
    if (m_page <= 0 || m_range <= 0 || m_position < 0 || m_position > m_range)
        return;
    const CRect size = barOfLength(lengthOf(rect()));
    const CRect track = insetRect({rect().x, rect().y, size.width, size.height}, kTrackInset, kTrackInset);
    // A track of 100 with page 20 and range 80 gives a thumb of 20, but a screen length of 320
    // raises it to 40. The position is then spread over the 60 left, so the last one ends flush
    // with the track.
    const int thumbLength = std::max(proportionOf(lengthOf(track), m_page, int64_t{m_page} + m_range),
                                     lengthOf(CUtility::getScreenRect()) / kShortestThumbsPerScreen);
    const int thumbStart = proportionOf(lengthOf(track) - thumbLength, m_position, m_range);

    fillClipped(track, getColours().inner);
    fillClipped(sectionOf(track, thumbStart, thumbLength), getColours().secondary);
}
