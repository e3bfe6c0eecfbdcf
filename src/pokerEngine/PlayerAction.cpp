/*
 * Collects a choice in one or two steps: a fold or check completes at once, while the others wait
 * for setAmount(); reset() must precede the next choice.
 */
#include "PlayerAction.h"

#include "Debug.h"

void PlayerAction::setAction(ActionCode action) {
    debugAssert(m_state == State::Empty);
    m_action = action;
    if (action == ActionCode::Fold || action == ActionCode::Check)
        m_state = State::Complete;
    else if (action == ActionCode::Call || action == ActionCode::Bet || action == ActionCode::Raise)
        m_state = State::AwaitingAmount;
}

void PlayerAction::setAmount(int32_t amount) {
    debugAssert(m_state == State::AwaitingAmount);
    m_amount = amount;
    m_state = State::Complete;
}
