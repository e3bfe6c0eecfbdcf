#pragma once

#include "CTablePainter.h"

#include <cstdint>
#include <vector>

class CGameDisplayElementActionMenu;

/// How the action menu looks, and where its lines and arrows lie on the screen.
class CActionMenuView {
public:
    CActionMenuView(CGameApp& app, const CGameDisplayElementActionMenu& menu)
        : m_app(app), m_painter(app), m_menu(menu) {}

    void draw(int alpha) const;
    /// Keeps a shimmer running along the highlight, by rotating its palette.
    void cycleHighlight(int elapsedMs);

    CRect getLineRect(int line) const;
    /// The amount line has three parts: its text, and at each end the room for an arrow.
    CRect getAmountRect(int line) const;
    CRect getLeftArrowRect(int line) const;
    CRect getRightArrowRect(int line) const;

private:
    CTextLine getAmountText() const;
    int getArrowRoom() const;
    void drawBackground(int alpha) const;
    void drawLine(int line, int alpha) const;
    void drawLabel(std::u16string_view text, int line, int alpha, Ink ink) const;
    void drawCallLine(int line, int alpha) const;
    void drawArrows(int line, int alpha) const;

    CGameApp& m_app;
    CTablePainter m_painter;
    const CGameDisplayElementActionMenu& m_menu;
    std::vector<uint32_t> m_savedPalette;
    size_t m_cyclePhase = 1;
    int m_cycleCountdownMs = 0;
};
