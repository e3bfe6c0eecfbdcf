/*
 * Declares the adapter through which the poker engine reaches the app: the engine calls the
 * PokerFrontEnd interface, and each override hands the call on by way of m_app.
 */
#pragma once

#include "PokerFrontEnd.h"

// Declared by name alone, as this header needs no more than references to them.
class CGameApp;
class CGameDisplay;

/// Passes what the poker engine reports on to the table, the opponent's figure, the speaker and the saved
/// game.
class CGameFrontEnd final : public PokerFrontEnd {
public:
    // Keeps a reference, so the app must outlive this object.
    explicit CGameFrontEnd(CGameApp& app) : m_app(app) {}

    void setAvailableActions(std::span<const ActionCode> actions) override;
    void setMenuShown(bool shown) override;
    void pickChipVariants() override;
    void setOdds(int32_t percent) override;
    void setHumanWinChance(int32_t percent) override;
    void setOpponentWinChance(int32_t percent) override;
    int32_t getTilt() const override;
    void setTilt(int32_t value) override;
    void resetTilt() override;
    void showOpponentAction(ActionCode action, int32_t amount) override;
    void placeOpponentWager(bool isCall) override;
    void collectOpponentWager() override;
    void revealOpponentCards() override;
    void startShowdownPause(int32_t durationMs) override;
    void setNetPotWon(int32_t amount) override;
    void queueSignatureChip(SignatureChip chip) override;
    void endMatch(PlayerType winner) override;

    void beginOpponentHand(int32_t bankroll) override;
    int32_t getOpponentBankrollAtHandStart() const override;
    void postOpponentEvent(OpponentEvent event) override;

    void playHandWonSound() override;
    std::u16string getDefaultPlayerName() override;
    // Answers whether the save succeeded, which the caller does not learn from saveCareerGameType.
    bool saveCareer(const CareerRecord& record) override;
    void saveCareerGameType(GameType type) override;

private:
    CGameDisplay& getDisplay() const;

    CGameApp& m_app;
};
