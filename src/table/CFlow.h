#pragma once

#include "CAnimState.h"
#include "ResourceIds.h"

#include <array>
#include <cstdint>
#include <span>

/// Decides what the opponent's figure does. It runs a state machine that comes from a resource, one for each
/// opponent: states play animations, and the events of the game lead from one to the next.
class CFlow {
public:
    static constexpr int kNoState = -1;
    static constexpr int kRestState = 0;

    explicit CFlow(CGameApp& app) : m_app(app) {}
    CFlow(const CFlow&) = delete;
    CFlow& operator=(const CFlow&) = delete;

    /// Replaces the machine, and enters no state. A resource that is missing or short, breaks a limit or
    /// names a state that it lacks is rejected, which leaves no machine at all.
    bool load(ResourceId machine);
    bool parse(std::span<const uint8_t> bytes);

    /// Enters the state, even if it is the current one. A state that the machine lacks is ignored.
    void setState(int index);
    /// Enters the initial state, in which the opponent posts a blind; unless `keepState` is set.
    void reset(bool keepState = false);
    /// The human's first action in a hand counts as DealDone, if that has not come yet.
    void postEvent(OpponentEvent event);
    void beginHand(int32_t opponentBankroll);

    void update(int elapsedMs);
    void draw() const;

    /// Whether the figure has settled in its rest state, so that the game may go on.
    bool isAtRest() const;
    int getCurrentState() const { return m_currentState; }
    int getStateCount() const { return static_cast<int>(m_stateCount); }
    CAnimState& getState(int index);
    int32_t getOpponentBankrollAtHandStart() const { return m_opponentBankrollAtHandStart; }

private:
    static constexpr size_t kMaxStates = 24;
    static constexpr size_t kMaxEvents = 100;

    bool parseStates(CArrayInputStream& stream);
    bool hasState(int index) const { return index >= 0 && index < getStateCount(); }
    void enter(int index);

    CGameApp& m_app;
    std::array<CAnimState, kMaxStates> m_states{};
    size_t m_stateCount = 0;
    std::array<CAnimEvent, kMaxEvents> m_eventPool{};
    int m_initialState = kNoState;
    int m_currentState = kNoState;
    int m_blendMs = 0; ///< Left of the pause after a change of state.
    int32_t m_opponentBankrollAtHandStart = 0;
    bool m_firstEventSeen = false;
};
