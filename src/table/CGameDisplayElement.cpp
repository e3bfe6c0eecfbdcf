#include "CGameDisplayElement.h"

#include "CGameApp.h"

void CGameDisplayElement::setMode(MenuMode mode) {
    m_state = mode;
    invalidate();
}

void CGameDisplayElement::finishTransition() {
    if (m_state == MenuMode::Appearing)
        m_state = MenuMode::Shown;
    else if (m_state == MenuMode::Disappearing)
        m_state = MenuMode::Hidden;
}

CGameDisplay& CGameDisplayElement::getDisplay() const {
    return m_app.getGameDisplay();
}

Dealer& CGameDisplayElement::getDealer() const {
    return m_app.getDealer();
}

void CMenuFollower::update(int elapsedMs) {
    if (m_transition.isActive())
        invalidate();
    if (m_transition.advance(elapsedMs))
        finishTransition();
}

void CMenuFollower::setMode(MenuMode mode) {
    CGameDisplayElement::setMode(mode);
    if (mode == MenuMode::Appearing)
        m_transition.start(kMenuSlideMs, 0, CTablePainter::kOpaque);
    else if (mode == MenuMode::Disappearing)
        m_transition.start(kMenuSlideMs, CTablePainter::kOpaque, 0);
    else
        m_transition.stop();
}

void CMenuFollower::finishTransition() {
    CGameDisplayElement::finishTransition();
    m_transition.stop();
}

// The player's chips could round the other way on a slide-out, but then they would sit a pixel from the felt
// and the cards beside them; everything that moves with the menu shares the display's one rule.
int CMenuFollower::getShift(int fullShift) const {
    return getMenuShift(getState(), m_transition.getProgress(), fullShift);
}

int CMenuFollower::getAlpha() const {
    return m_transition.isActive() ? m_transition.getValue() : getShift(CTablePainter::kOpaque);
}
