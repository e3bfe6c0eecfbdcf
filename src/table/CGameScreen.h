#pragma once

#include "CNode.h"
#include "DealerState.h"

class CGameApp;
class CGameDisplay;
class Dealer;

/// The screen on which a match is played. It seats the players and keeps the dealer in step with the table:
/// the dealer moves only while the opponent's figure and the community cards are at rest.
///
/// The match must be set up in the game structure, and the opponent's character and animation machine loaded.
/// After any result but kMatchOver, the match goes on where it was once the result is cleared.
class CGameScreen final : public CNode {
public:
    static constexpr ClassId kClassId = hashString("CGameScreen");

    /// The match has been booked in the career, which has not been saved since.
    static constexpr NodeResult kMatchOver = 1;
    static constexpr NodeResult kPaused = 2;
    /// See CGameDisplay::takeQueuedChip.
    static constexpr NodeResult kChipWaiting = 3;
    static constexpr NodeResult kTutorialWaiting = 4;
    /// The career could not be saved after a hand. Setting DealerState::HandSettled lets the match go on.
    static constexpr NodeResult kSaveFailed = 5;

    explicit CGameScreen(CGameApp& app);

    /// Starts the match.
    Result init() override;
    /// Releases the opponent's character. A career match that is left at its last result is booked and saved.
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;

private:
    void seatPlayers();
    void dealHand();
    void showHand();

    void moveDealerOn();
    void acknowledgeOpponent();
    void endBettingRound(DealerState next);
    void openBettingOrDealOn(DealerState betting);
    void goOnAfterHand();
    void endMatch();
    void startNextHand();
    void bookDecidedMatch();

    CGameApp& m_app;
    Dealer& m_dealer;
    CGameDisplay& m_display;
    bool m_dirty = true;
};
