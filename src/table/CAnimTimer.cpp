#include "CAnimTimer.h"

#include "CAnimState.h"
#include "CArrayInputStream.h"
#include "CGameApp.h"
#include "ST_Presenter.h"

#include <algorithm>

bool CAnimTimer::parse(CArrayInputStream& stream) {
    m_type = static_cast<Type>(stream.readU8());
    return readMachineNumber(stream, m_minMs) && readMachineNumber(stream, m_maxMs);
}

/// A second bound above 0 that differs from the first means a drawn time. Bounds in the wrong order are
/// taken the right way round: as they stand they would make a range that wraps, or one that is empty.
void CAnimTimer::start(CRandGen& random) {
    if (m_minMs < 1)
        m_remainingMs = 0;
    else if (m_maxMs > 0 && m_maxMs != m_minMs)
        m_remainingMs = random.nextRange(std::min(m_minMs, m_maxMs), std::max(m_minMs, m_maxMs));
    else
        m_remainingMs = m_minMs;
    m_armed = !holdsAnimation();
}

void CAnimTimer::tick(CGameApp& app, CAnimState& state, int elapsedMs) {
    if (holdsAnimation() && !m_armed)
        armIfStopped(app.getPresenter(), state);
    if (!m_armed)
        return;
    m_remainingMs = std::max(m_remainingMs - elapsedMs, 0);
    if (m_remainingMs == 0)
        fire(app, state);
}

void CAnimTimer::armIfStopped(ST_Presenter& presenter, CAnimState& state) {
    const ST_Timeline& timeline = presenter.getTimeline();
    const int awaited = m_type == Type::FirstAnimation ? 0 : state.getAnimationCount() - 1;
    if (!timeline.isLooping() || !timeline.isStopped() || state.getCurrentAnimation() != awaited)
        return;
    m_armed = true;
    state.setLocked(true);
    const int frame = CAnimState::getCurrentFrame(presenter);
    presenter.seekFrame((frame == 0 ? CAnimState::getFrameCount(presenter) : frame) - 1);
}

void CAnimTimer::fire(CGameApp& app, CAnimState& state) {
    if (m_type == Type::Periodic) {
        state.postEvent(app, OpponentEvent::TimePassed);
        start(app.getRandGen());
    } else if (holdsAnimation()) {
        state.postEvent(app, m_type == Type::FirstAnimation ? OpponentEvent::NextAnimation
                                                            : OpponentEvent::AnimationOver);
        m_armed = false;
        state.setLocked(false);
    }
}
