/*
 * Draws a knock-out tree of eight, four and two seats from centres that are worked out once, in
 * the constructor. Seats are numbered round by round, so match m is fed by seats 2m and 2m + 1 and
 * sends its winner to seat 8 + m; the placing, the lines and the choice of boxes all rest on that
 * numbering. Drawing goes from back to front: lines, cup, boxes, then the frames of the selected
 * match.
 */
#include "CBracketDiagram.h"

#include "CDrawUtil.h"
#include "CUtility.h"
#include "WidgetImages.h"

namespace {

constexpr int kFirstSemiFinalist = getFirstBracketSeat(FinalProgress::SemiFinal);
constexpr int kLeftFinalist = getFirstBracketSeat(FinalProgress::Final);
constexpr int kRightFinalist = kLeftFinalist + 1;
constexpr int kRowCount = 4;
// Six columns of boxes, three from each side, leave five gaps.
constexpr int kColumnGaps = 5;

// A semi-final stands after the two quarter-finals that feed it, because its winner is centred
// between seats that those matches must place first.
constexpr std::array kLeftMatches = {0, 1, 4};
constexpr std::array kRightMatches = {2, 3, 5};

constexpr int getUpperSeat(int match) {
    return 2 * match;
}

// Match 1 sends its winner to seat 9, and match 5 to seat 13, the right finalist. The final, match
// 6, must not be asked for: its winner has no seat.
constexpr int getWinnerSeat(int match) {
    return kFirstSemiFinalist + match;
}

constexpr FinalProgress getRound(int seat) {
    if (seat >= kLeftFinalist)
        return FinalProgress::Final;
    return seat >= kFirstSemiFinalist ? FinalProgress::SemiFinal : FinalProgress::QuarterFinal;
}

// The player's box is the first of its round, seat 0, 8 or 12. With `progress` at the semi-final,
// seat 8 is the player's, 9 to 11 are others, and 12 and 13 are empty.
constexpr ResourceId getBoxImage(int seat, FinalProgress progress) {
    if (getRound(seat) > progress)
        return IMAGE_BRACKET_BOX_EMPTY;
    return seat == getFirstBracketSeat(getRound(seat)) ? IMAGE_BRACKET_BOX_PLAYER : IMAGE_BRACKET_BOX_OTHER;
}

} // namespace

// The size of the empty box serves for every box and for the selection frame, so their images must
// match it. Nothing here is refreshed later: a change of screen needs a new diagram.
CBracketDiagram::CBracketDiagram(const CWidgetContext& context)
    : m_context(context), m_screen(CUtility::getScreenRect()),
      m_boxWidth(widthOf(context.image(IMAGE_BRACKET_BOX_EMPTY))),
      m_boxHeight(heightOf(context.image(IMAGE_BRACKET_BOX_EMPTY))), m_halfWidth(m_boxWidth >> 1),
      m_halfHeight(m_boxHeight >> 1) {
    placeSeats();
}

void CBracketDiagram::placeSeats() {
    // The margin ends at a box's outer edge, so half a box leads on to its centre. The right
    // column mirrors the left.
    const int left = m_context.word(LayoutWord::BracketMarginX) + m_halfWidth;
    const int right = m_screen.width - left;
    const int top = m_context.word(LayoutWord::BracketY) + m_halfHeight;
    const int rowStep =
        (m_context.word(LayoutWord::BracketHeight) - kRowCount * m_boxHeight) / (kRowCount - 1);
    for (int row = 0; row < kRowCount; ++row) {
        m_centres[row] = {left, top + row * rowStep};
        m_centres[kRowCount + row] = {right, top + row * rowStep};
    }

    // With the outer columns 500 pixels apart, the semi-finalists stand 100 in from their side.
    // The finalists would stand 200 in, but a spread of 30 makes that 170 and widens the room
    // between them.
    const int semiFinalInset = (right - left) / kColumnGaps;
    const int finalInset =
        2 * (right - left) / kColumnGaps - m_context.word(LayoutWord::BracketFinalistSpread);
    const auto placeWinner = [&](int match, int edge, int inwards) {
        const int seat = getWinnerSeat(match);
        const int upper = getUpperSeat(match);
        // A winner stands midway in height between the two seats that feed it: 20 and 60 give 40.
        m_centres[seat] = {edge + inwards * (seat < kLeftFinalist ? semiFinalInset : finalInset),
                           (m_centres[upper].y + m_centres[upper + 1].y) >> 1};
    };
    for (const int match : kLeftMatches)
        placeWinner(match, left, 1);
    for (const int match : kRightMatches)
        placeWinner(match, right, -1);
}

void CBracketDiagram::draw(FinalProgress progress, int selectedMatch) const {
    drawLines();

    const int middle = (m_centres[kLeftFinalist].x + m_centres[kRightFinalist].x) >> 1;
    drawPiece(IMAGE_BRACKET_CUP, middle - (widthOf(m_context.image(IMAGE_BRACKET_CUP)) >> 1),
              m_centres[kLeftFinalist].y - m_context.word(LayoutWord::BracketCupRise));

    for (int seat = 0; seat < kBracketSeatCount; ++seat)
        drawSeat(seat, getBoxImage(seat, progress));
    drawSeat(getUpperSeat(selectedMatch), IMAGE_BRACKET_SELECTION);
    drawSeat(getUpperSeat(selectedMatch) + 1, IMAGE_BRACKET_SELECTION);
}

void CBracketDiagram::drawLines() const {
    for (const int match : kLeftMatches)
        joinFromLeft(match);
    for (const int match : kRightMatches)
        joinFromRight(match);
    // Both halves use the same rows, so the two finalists are level and one height serves for the
    // line.
    drawHorizontal(m_centres[kLeftFinalist].x + m_halfWidth, m_centres[kRightFinalist].x - m_halfWidth,
                   m_centres[kLeftFinalist].y);
}

void CBracketDiagram::joinFromLeft(int match) const {
    const Point upper = m_centres[getUpperSeat(match)];
    const Point lower = m_centres[getUpperSeat(match) + 1];
    const Point winner = m_centres[getWinnerSeat(match)];
    const int cornerHeight = heightOf(m_context.image(IMAGE_BRACKET_CORNER_LEFT_UPPER));

    drawHorizontal(upper.x + m_halfWidth, winner.x, upper.y);
    drawPiece(IMAGE_BRACKET_CORNER_LEFT_UPPER, winner.x, upper.y);
    // The line starts below the corner piece and stops at the winner's box; the extra pixel
    // follows the one by which drawSeat lowers boxes.
    drawVertical(winner.x, upper.y + cornerHeight, winner.y - m_halfHeight + 1);

    drawHorizontal(lower.x + m_halfWidth, winner.x, lower.y);
    drawPiece(IMAGE_BRACKET_CORNER_LEFT_LOWER, winner.x, lower.y);
    drawVertical(winner.x, winner.y + m_halfHeight, lower.y);
}

void CBracketDiagram::joinFromRight(int match) const {
    const Point upper = m_centres[getUpperSeat(match)];
    const Point lower = m_centres[getUpperSeat(match) + 1];
    const Point winner = m_centres[getWinnerSeat(match)];
    const CImage* upperCorner = m_context.image(IMAGE_BRACKET_CORNER_RIGHT_UPPER);
    const CImage* lowerCorner = m_context.image(IMAGE_BRACKET_CORNER_RIGHT_LOWER);

    drawVertical(winner.x, upper.y + heightOf(upperCorner), winner.y);
    drawImage(upperCorner, m_screen, winner.x, upper.y);
    // On this side the corner piece lies between the winner's x and the seat, so the horizontal
    // line starts after the corner's width, where the left side can end its line at the winner's
    // x.
    drawHorizontal(winner.x + widthOf(upperCorner), upper.x - m_halfWidth, upper.y);

    drawVertical(winner.x, winner.y + m_halfHeight, lower.y);
    drawImage(lowerCorner, m_screen, winner.x, lower.y);
    drawHorizontal(winner.x + widthOf(lowerCorner), lower.x - m_halfWidth, lower.y);
}

/// A box lies a pixel low, which centres it on lines two pixels thick.
void CBracketDiagram::drawSeat(int seat, ResourceId image) const {
    drawPiece(image, m_centres[seat].x - m_halfWidth, m_centres[seat].y - m_halfHeight + 1);
}

void CBracketDiagram::drawPiece(ResourceId image, int x, int y) const {
    drawImage(m_context.image(image), m_screen, x, y);
}

void CBracketDiagram::drawHorizontal(int left, int right, int y) const {
    const CImage* tile = m_context.image(IMAGE_BRACKET_LINE_HORIZONTAL);
    CDrawUtil::tileImage(m_screen, tile, left, y, right, y + heightOf(tile));
}

void CBracketDiagram::drawVertical(int x, int top, int bottom) const {
    const CImage* tile = m_context.image(IMAGE_BRACKET_LINE_VERTICAL);
    CDrawUtil::tileImage(m_screen, tile, x, top, x + widthOf(tile), bottom);
}
