#pragma once

#include "CTablePainter.h"

class CGameDisplay;

/// The room: the wall with its centre piece, the table's rail and the felt. As the menu comes each moves by
/// its own amount, as if the viewer leaned to one side.
class CTableBackdrop {
public:
    CTableBackdrop(CGameApp& app, const CGameDisplay& display) : m_painter(app), m_display(display) {}

    void draw() const;

private:
    void drawCentrePiece(int y) const;
    void drawFelt(int shift, int y) const;

    CTablePainter m_painter;
    const CGameDisplay& m_display;
};
