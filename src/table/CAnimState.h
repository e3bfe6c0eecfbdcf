#pragma once

#include "CAnimEvent.h"
#include "CAnimTimer.h"

#include <array>
#include <optional>
#include <span>

/// A state of the opponent's animation machine: what the figure plays in it, and the ways out.
class CAnimState {
public:
    /// The transitions take the first entries of `freeEvents`, which must outlive the state. False when the
    /// record is short or malformed, or breaks a limit.
    bool parse(CArrayInputStream& stream, std::span<CAnimEvent> freeEvents);

    void enter(CGameApp& app);
    /// An event that no transition listens for is dropped; any other replaces the one that waits.
    void postEvent(CGameApp& app, OpponentEvent event);
    /// The target of the transition that is taken, if there is one.
    std::optional<int> update(CGameApp& app, int elapsedMs);

    bool hasEvent(OpponentEvent event) const;
    std::span<const CAnimEvent> getEvents() const { return m_events; }
    OpponentEvent getPendingEvent() const { return m_pendingEvent; }
    int getAnimationCount() const { return m_animCount; }
    /// A position in the state's own list.
    int getCurrentAnimation() const { return m_currentAnimation; }

    /// While a timer has the state locked, the figure stands still and no transition is tried.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

    // The animation that the figure is playing

    static int getRemainingTime(const ST_Presenter& presenter);
    static int getCurrentFrame(const ST_Presenter& presenter);
    static int getFrameCount(const ST_Presenter& presenter);
    static void setOpponentCardsShown(CGameApp& app, bool shown);

private:
    static constexpr int kMaxAnimations = 10;
    static constexpr int kMaxTimers = 10;

    /// An animation of the character, and what lies on the table meanwhile.
    struct Animation {
        int index = 0;
        bool showCards = true;
        bool showWager = true;
    };

    std::span<CAnimTimer> getTimers() { return std::span(m_timers).first(m_timerCount); }
    bool parseHiddenList(CArrayInputStream& stream, int count, bool Animation::*shown);
    void playCurrentAnimation(CGameApp& app) const;
    void playNextAnimation(CGameApp& app);

    std::array<Animation, kMaxAnimations> m_animations{};
    int m_animCount = 0;
    int m_currentAnimation = 0;
    bool m_randomOrder = false;
    std::array<CAnimTimer, kMaxTimers> m_timers{};
    size_t m_timerCount = 0;
    std::span<CAnimEvent> m_events;
    OpponentEvent m_pendingEvent = OpponentEvent::None;
    bool m_locked = false;
};
