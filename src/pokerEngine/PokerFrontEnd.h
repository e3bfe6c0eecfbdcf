#pragma once

#include "CareerRecord.h"
#include "OpponentEvent.h"
#include "PokerCodes.h"

#include <cstdint>
#include <span>
#include <string>

/// The tilt meter runs from 0 to this, at which the opponent is on tilt.
inline constexpr int32_t kFullTilt = 100;

/// All that the engine knows of the world around it. The game implements it over the table display,
/// the opponent's animation, the media player and the saved game; a match needs nothing else to run.
///
/// The engine calls nothing here while it is constructed or destroyed.
class PokerFrontEnd {
public:
    virtual ~PokerFrontEnd() = default;

    // The table display

    /// What the human may do now. Always followed by setMenuShown(true).
    virtual void setAvailableActions(std::span<const ActionCode> actions) = 0;
    virtual void setMenuShown(bool shown) = 0;
    /// A betting round begins.
    virtual void pickChipVariants() = 0;

    /// The strength of the human's hand, in percent.
    virtual void setOdds(int32_t percent) = 0;
    virtual void setHumanWinChance(int32_t percent) = 0;
    virtual void setOpponentWinChance(int32_t percent) = 0;

    virtual int32_t getTilt() const = 0;
    /// The value may pass kFullTilt, where the meter stops.
    virtual void setTilt(int32_t value) = 0;
    virtual void resetTilt() = 0;

    /// `amount` is the total bet or raised to, and 0 for the other actions.
    virtual void showOpponentAction(ActionCode action, int32_t amount) = 0;
    /// The opponent's chips move in front of it.
    virtual void placeOpponentWager(bool isCall) = 0;
    /// The chips in front of the opponent go to the pot.
    virtual void collectOpponentWager() = 0;

    /// The opponent's face-down cards leave the table and are shown face up in the players' panel.
    virtual void revealOpponentCards() = 0;
    virtual void startShowdownPause(int32_t durationMs) = 0;
    virtual void setNetPotWon(int32_t amount) = 0;
    /// A chip to announce during play. A full queue drops it.
    virtual void queueSignatureChip(SignatureChip chip) = 0;
    virtual void endMatch(PlayerType winner) = 0;

    // The opponent's animation

    /// A hand starts: keep the opponent's bankroll, and forget that the last hand has seen its first event.
    virtual void beginOpponentHand(int32_t bankroll) = 0;
    virtual int32_t getOpponentBankrollAtHandStart() const = 0;
    virtual void postOpponentEvent(OpponentEvent event) = 0;

    // Sound, texts and the saved game

    /// The human has won a hand.
    virtual void playHandWonSound() = 0;
    virtual std::u16string getDefaultPlayerName() = 0;
    /// Puts the record into the saved game and writes it; false when that fails.
    virtual bool saveCareer(const CareerRecord& record) = 0;
    /// Changes only the game type of the record that the saved game holds, and writes it.
    virtual void saveCareerGameType(GameType type) = 0;
};
