#pragma once

#include "CTextScreen.h"
#include "Card.h"

/// A text to wait by: a card in the middle of the screen changes at random every second.
class CNetworkAccessScreen final : public CTextScreen {
public:
    using CTextScreen::CTextScreen;

    Result init() override;
    Result update(int elapsedMs) override;
    bool draw() override;

private:
    void pickCard();

    int m_elapsedMs = 0;
    CardIndex m_card = 0;
};
