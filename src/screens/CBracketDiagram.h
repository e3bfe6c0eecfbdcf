#pragma once

#include "CWidgetContext.h"
#include "CareerRecord.h"

#include <array>

/// The drawing of the final's bracket, laid out for the screen as it is: two halves that meet under the cup.
class CBracketDiagram {
public:
    explicit CBracketDiagram(const CWidgetContext& context);

    /// The seats of the rounds after `progress` are empty, and the two of the selected match are framed.
    void draw(FinalProgress progress, int selectedMatch) const;

private:
    struct Point {
        int x = 0;
        int y = 0;
    };

    void placeSeats();
    void drawLines() const;
    // These join the two seats of a match to the winner's seat.
    void joinFromLeft(int match) const;
    void joinFromRight(int match) const;
    void drawSeat(int seat, ResourceId image) const;

    void drawPiece(ResourceId image, int x, int y) const;
    void drawHorizontal(int left, int right, int y) const;
    void drawVertical(int x, int top, int bottom) const;

    const CWidgetContext& m_context;
    CRect m_screen;
    int m_boxWidth;
    int m_boxHeight;
    int m_halfWidth;
    int m_halfHeight;
    std::array<Point, kBracketSeatCount> m_centres;
};
