/*
 * Loads the opponent's state machine and drives it. The states share one pool of transitions,
 * which parsing hands out in consecutive slices. Game events go to the current state, and each
 * update lets the figure's animation run, asks that state for a target and enters it. After
 * parsing there is no current state, so events and updates do nothing until one is set.
 */
#include "CFlow.h"

#include "CArrayInputStream.h"
#include "CBinRes.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "ST_Presenter.h"

#include <algorithm>

namespace {

constexpr int kBlendMs = 500;

} // namespace

bool CFlow::load(ResourceId machine) {
    const DataRef data = m_app.getResMgr().getData(machine);
    return parse(data ? data->getPayload() : std::span<const uint8_t>());
}

bool CFlow::parse(std::span<const uint8_t> bytes) {
    m_currentState = kNoState;
    m_blendMs = 0;
    CArrayInputStream stream(bytes);
    // The first byte gives the length of a header that is passed over unread.
    const size_t headerSize = stream.readU8();
    stream.skip(headerSize);
    if (parseStates(stream))
        return true;
    // With a count of 0 no index passes hasState, so the half-read states cannot be entered.
    m_stateCount = 0;
    return false;
}

bool CFlow::parseStates(CArrayInputStream& stream) {
    m_stateCount = stream.readU8();
    if (m_stateCount > kMaxStates)
        return false;
    size_t usedEvents = 0;
    for (CAnimState& state : std::span(m_states).first(m_stateCount)) {
        // Each state may take from what the earlier ones left: after states with 30 and 20
        // transitions the next begins at entry 50.
        if (!state.parse(stream, std::span(m_eventPool).subspan(usedEvents)))
            return false;
        usedEvents += state.getEvents().size();
    }
    m_initialState = stream.readU8();
    // Targets can be checked only now, when the number of states is known. An empty machine fails
    // here too, as it has no initial state.
    return !stream.hasError() && hasState(m_initialState) &&
           std::ranges::all_of(std::span(m_eventPool).first(usedEvents), [&](const CAnimEvent& transition) {
               return hasState(transition.getTarget());
           });
}

CAnimState& CFlow::getState(int index) {
    debugAssert(hasState(index));
    return m_states[index];
}

void CFlow::enter(int index) {
    m_currentState = index;
    getState(index).enter(m_app);
}

void CFlow::setState(int index) {
    if (!hasState(index))
        return;
    // Entering the current state again needs no pause; any other change keeps isAtRest false for
    // half a second.
    m_blendMs = index == m_currentState ? 0 : kBlendMs;
    enter(index);
}

void CFlow::reset(bool keepState) {
    if (!keepState && hasState(m_initialState))
        enter(m_initialState);
}

void CFlow::beginHand(int32_t opponentBankroll) {
    m_opponentBankrollAtHandStart = opponentBankroll;
    m_firstEventSeen = false;
}

void CFlow::postEvent(OpponentEvent event) {
    if (m_currentState == kNoState)
        return;
    // If the human calls before DealDone was posted, the state receives DealDone instead of the
    // call; the next action arrives as itself.
    if (isHumanAction(event) && !m_firstEventSeen)
        event = OpponentEvent::DealDone;
    if (event == OpponentEvent::DealDone)
        m_firstEventSeen = true;
    getState(m_currentState).postEvent(m_app, event);
}

void CFlow::update(int elapsedMs) {
    countDown(m_blendMs, elapsedMs);
    if (m_currentState == kNoState)
        return;
    CAnimState& state = getState(m_currentState);
    // The animation advances before the state looks at it, so its end is noticed in the same
    // frame. A locked state keeps the figure on its frame.
    if (!state.isLocked())
        m_app.getPresenter().update(elapsedMs);
    const int next = state.update(m_app, elapsedMs).value_or(m_currentState);
    // A transition back to the current state has no effect: the state is not entered again.
    if (next != m_currentState)
        setState(next);
}

void CFlow::draw() const {
    m_app.getPresenter().drawAt(m_app.getGameDisplay().getOpponentX(), 0);
}

/// Without a machine there is no figure to wait for.
bool CFlow::isAtRest() const {
    return m_stateCount == 0 || (m_currentState == kRestState && m_blendMs == 0);
}
