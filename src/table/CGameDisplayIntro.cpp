/*
 * Runs the match's opening banner as a row of timed phases. update counts the current phase down
 * and, when it ends, calls setPhase for the next, until Over starts the first hand. Positions and
 * opacities are worked out from m_phase and m_remainingMs whenever draw runs, so no motion is
 * stored. The order of the Phase values matters, since update adds one and getAlpha compares them.
 */
#include "CGameDisplayIntro.h"

#include "CDrawUtil.h"
#include "CFlow.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CUtility.h"

namespace {

constexpr int kMoveMs = 500;
constexpr int kHoldMs = 1500;
constexpr int kOpaque = CTablePainter::kOpaque;

} // namespace

void CGameDisplayIntro::setPhase(Phase phase) {
    m_phase = phase;
    // Over gets a time too, but update does not count it, because isRunning is false by then.
    m_remainingMs = phase == Phase::Holding ? kHoldMs : kMoveMs;
    if (phase == Phase::NamesEntering) {
        m_app.getFlow().setState(CFlow::kRestState);
        if (m_app.getGameStructure().getPlayerName().empty())
            m_app.getGameStructure().setPlayerName();
    } else if (phase == Phase::Over) {
        m_app.getGameDisplay().startHand();
    }
}

void CGameDisplayIntro::update(int elapsedMs) {
    // At most one phase ends in a step; what a long step has left over is dropped, so no phase is
    // skipped.
    if (isRunning() && countDown(m_remainingMs, elapsedMs))
        setPhase(static_cast<Phase>(toInt(m_phase) + 1));
}

/// Of something that fades in during the phase `entry`, and out with the rest.
int CGameDisplayIntro::getAlpha(Phase entry) const {
    if (m_phase < entry)
        return 0;
    // With 125 of the 500 ms left, what enters now has three quarters of kOpaque.
    if (m_phase == entry)
        return (kMoveMs - m_remainingMs) * kOpaque / kMoveMs;
    return m_phase == Phase::Leaving ? m_remainingMs * kOpaque / kMoveMs : kOpaque;
}

void CGameDisplayIntro::draw() const {
    constexpr uint32_t kBlack = 0xFF000000;
    constexpr int kGap = 5;
    if (!isRunning())
        return;
    const int lineStep = m_painter.getFontHeight() + kGap;
    const int height = 3 * lineStep + kGap;
    const int top = (CUtility::getScreenHeight() - height) / 2;
    const OpponentInfo opponent = AIPlayer::getOpponentInfo(m_app.getAIPlayer().getOpponent());

    CDrawUtil::fillRect({0, top, CUtility::getScreenWidth(), height}, kBlack);
    drawName(m_app.getGameStructure().getPlayerName(), top + kGap, Direction::Leftwards);
    drawName(m_painter.getText(opponent.captionNameId), top + kGap + 2 * lineStep, Direction::Rightwards);
    const CTablePainter::AlphaScope fade(m_painter, getAlpha(Phase::VersusAppearing));
    m_painter.drawCentredText(m_painter.getText(TEXT_VERSUS), top + kGap + lineStep, Ink::White);
}

void CGameDisplayIntro::drawName(std::u16string_view name, int y, Direction direction) const {
    const int width = m_painter.getTextWidth(name);
    const int screenWidth = CUtility::getScreenWidth();
    const int centred = (screenWidth - width) / 2;
    const int start = direction == Direction::Leftwards ? screenWidth : -width;
    const int end = direction == Direction::Leftwards ? -width : screenWidth;

    // This holds while the versus text appears and during the hold. On a screen 240 wide, a name
    // 40 wide rests at 100; entering leftwards from 240, it is at 100 + 140 * 250 / 500 = 170
    // halfway.
    int x = centred;
    if (m_phase == Phase::NamesEntering)
        x = centred + (start - centred) * m_remainingMs / kMoveMs;
    else if (m_phase == Phase::Leaving)
        x = end + (centred - end) * m_remainingMs / kMoveMs;
    const CTablePainter::AlphaScope fade(m_painter, getAlpha(Phase::NamesEntering));
    m_painter.drawText(name, x, y, Ink::White);
}
