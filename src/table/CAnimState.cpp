/*
 * Runs one state of the opponent's animation machine: it plays the state's animations and finds
 * the transition that leads out. Events wait in a single slot, filled by posts from the game and
 * from the state's own timers, and an update empties it. When nothing waits and the animation has
 * no time left, the update supplies AnimationOver itself. A parsed state must be entered before it
 * is updated, since entering starts the timers and the first animation.
 */
#include "CAnimState.h"

#include "CArrayInputStream.h"
#include "CGameApp.h"
#include "CGameDisplay.h"
#include "ST_Presenter.h"

#include <algorithm>

using enum OpponentEvent;

bool CAnimState::parse(CArrayInputStream& stream, std::span<CAnimEvent> freeEvents) {
    *this = {};
    const int animCount = stream.readU8();
    const size_t eventCount = stream.readU8();
    const size_t timerCount = stream.readU8();
    const int hiddenCardCount = stream.readU8();
    const int hiddenWagerCount = stream.readU8();
    m_randomOrder = stream.readU8() == 1;
    // Checked before the counts are stored, so a record over a limit leaves the state empty.
    if (animCount > kMaxAnimations || eventCount > freeEvents.size() || timerCount > kMaxTimers)
        return false;
    m_animCount = animCount;
    m_events = freeEvents.first(eventCount);
    m_timerCount = timerCount;

    for (Animation& animation : std::span(m_animations).first(animCount))
        animation.index = stream.readU8();
    const auto parseRecord = [&](auto& record) { return record.parse(stream); };
    // The operands read the stream one after another, so their order is that of the record:
    // transitions, timers, then the two hidden lists.
    return std::ranges::all_of(m_events, parseRecord) && std::ranges::all_of(getTimers(), parseRecord) &&
           parseHiddenList(stream, hiddenCardCount, &Animation::showCards) &&
           parseHiddenList(stream, hiddenWagerCount, &Animation::showWager) && !stream.hasError();
}

// The list names positions at which the cards or the wager are hidden. A position has to fit the
// array, not the number of animations in use.
bool CAnimState::parseHiddenList(CArrayInputStream& stream, int count, bool Animation::*shown) {
    for (const uint8_t position : stream.readBytes(count)) {
        if (position >= kMaxAnimations)
            return false;
        m_animations[position].*shown = false;
    }
    return true;
}

void CAnimState::enter(CGameApp& app) {
    // A state can be entered again from outside while a timer still holds it locked, so the lock
    // and the waiting event are dropped here.
    m_locked = false;
    m_currentAnimation = m_randomOrder && m_animCount > 1 ? app.getRandGen().nextInt(m_animCount) : 0;
    m_pendingEvent = None;
    for (CAnimTimer& timer : getTimers())
        timer.start(app.getRandGen());
    playCurrentAnimation(app);
}

void CAnimState::playCurrentAnimation(CGameApp& app) const {
    // The figure then goes on with what it was playing, and cards and wager stay as they were.
    if (m_animCount == 0)
        return;
    const Animation& animation = m_animations[m_currentAnimation];
    setOpponentCardsShown(app, animation.showCards);
    app.getGameDisplay().setOpponentWagerShown(animation.showWager);
    app.getPresenter().setAnimation(animation.index, kSpriteUnturned, false);
}

/// The last animation, and one that was drawn at random, plays again.
void CAnimState::playNextAnimation(CGameApp& app) {
    if (!m_randomOrder && m_currentAnimation + 1 < m_animCount)
        ++m_currentAnimation;
    playCurrentAnimation(app);
}

bool CAnimState::hasEvent(OpponentEvent event) const {
    return std::ranges::find(m_events, event, &CAnimEvent::getId) != m_events.end();
}

void CAnimState::postEvent(CGameApp& app, OpponentEvent event) {
    // The swap comes before the search, so with the opponent all in it is a transition for
    // OpponentAllIn that must exist, not one for the call or raise.
    if ((event == OpponentCallsOrBets || event == OpponentRaises) && app.getDealer().getComputer().isAllIn())
        event = OpponentAllIn;
    if (hasEvent(event))
        m_pendingEvent = event;
}

std::optional<int> CAnimState::update(CGameApp& app, int elapsedMs) {
    // Timers go first: one that fires releases the lock and posts its event in time for this same
    // frame.
    for (CAnimTimer& timer : getTimers())
        timer.tick(app, *this, elapsedMs);
    if (m_locked)
        return std::nullopt;

    // The event is used up even if no transition is taken, so a failed chance is not tried again.
    OpponentEvent event = std::exchange(m_pendingEvent, None);
    if (event == None) {
        if (getRemainingTime(app.getPresenter()) != 0)
            return std::nullopt;
        // Arises anew in each frame in which the animation stands at its end, with a new draw each
        // time.
        event = AnimationOver;
    }
    // The state needs a transition with this event for the post to be kept, but its target is not
    // used: the figure only moves on in the list.
    if (event == NextAnimation) {
        playNextAnimation(app);
        return std::nullopt;
    }
    // The first transition that passes wins, so the order of the records matters.
    for (const CAnimEvent& transition : m_events) {
        if (transition.check(app, event))
            return transition.getTarget();
    }
    return std::nullopt;
}

int CAnimState::getRemainingTime(const ST_Presenter& presenter) {
    return presenter.getTimeline().getTotal() - presenter.getTimeline().getPosition();
}

int CAnimState::getCurrentFrame(const ST_Presenter& presenter) {
    return presenter.getTimeline().getCurrentFrame();
}

int CAnimState::getFrameCount(const ST_Presenter& presenter) {
    return presenter.getTimeline().getFrameCount();
}

void CAnimState::setOpponentCardsShown(CGameApp& app, bool shown) {
    app.getGameDisplay().getTableHoleCards().setOpponentCardsShown(shown);
}
