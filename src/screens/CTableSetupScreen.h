#pragma once

#include "CFramedScreen.h"
#include "GameTypeChoices.h"

#include <array>

class GameStructure;
struct BlindLevel;

/// The choice of a table and a game type for the next career match or, in the middle of a final, the question
/// whether to play on. NODE_RESULT_OK leaves the match ready to start.
class CTableSetupScreen final : public CFramedScreen {
public:
    /// The final was given up, and that left too little to play on.
    static constexpr NodeResult kBust = 3;

    explicit CTableSetupScreen(CGameApp& app);

    Result init() override;

private:
    static constexpr size_t kStakesCapacity = 66;
    static constexpr size_t kAmountCapacity = 32;

    bool onAccept(CWidget* sender) override;
    bool onValueChanged(CWidget* sender) override;

    void suggestTable();
    bool isFinalInProgress() const;
    void addTableChoice(CPageComposer& page);
    static void addFinalQuestion(CPageComposer& page);

    void describeTable();
    void writeStakes(const BlindLevel& stakes);

    void answerFinalQuestion(uint32_t answer);
    void startMatch();

    GameStructure& m_structure;
    int32_t m_level = 0;
    GameType m_gameType = kGameTypeChoices.front();

    CTextWidget* m_stakesLine = nullptr;
    CTextWidget* m_buyInLine = nullptr;
    std::array<char16_t, kStakesCapacity> m_stakes{};
    std::array<char16_t, kAmountCapacity> m_buyIn{};
    std::array<char16_t, kAmountCapacity> m_bankroll{};
};
