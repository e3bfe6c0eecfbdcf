#pragma once

#include "PokerCodes.h"

#include <cstdint>

/// The choice of the player to act, on its way from the action menu to the dealer.
class PlayerAction {
public:
    enum class State : int32_t { Empty = -1, AwaitingAmount = 110, Complete = 111 };

    void reset() { *this = PlayerAction(); }

    /// Needs the state Empty. A fold or a check is complete at once; a call, bet or raise awaits its amount.
    void setAction(ActionCode action);
    /// The total to bet or to raise to. A call needs one too, and ignores it.
    void setAmount(int32_t amount);

    ActionCode getAction() const { return m_action; }
    int32_t getAmount() const { return m_amount; }
    State getState() const { return m_state; }

private:
    ActionCode m_action = ActionCode::None;
    int32_t m_amount = kAmountNone;
    State m_state = State::Empty;
};
