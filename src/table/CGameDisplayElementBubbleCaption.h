#pragma once

#include "CGameDisplayElement.h"
#include "PokerCodes.h"

/// The speech bubble in which the opponent says what it does.
class CGameDisplayElementBubbleCaption final : public CGameDisplayElement {
public:
    using CGameDisplayElement::CGameDisplayElement;

    void draw() override;
    void update(int elapsedMs) override;
    /// The players' panel needs the same corner, so any change of mode ends the bubble.
    void finishTransition() override { clear(); }

    /// `amount` is named for a bet and a raise.
    void showAction(ActionCode action, int32_t amount);
    /// kNoResource shows nothing, and so does a negative number.
    void showText(ResourceId text);
    void clear() { m_remainingMs = 0; }

    /// Empty while there is no bubble.
    std::u16string_view getText() const;

private:
    CTextLine m_text;
    int m_remainingMs = 0;
};
