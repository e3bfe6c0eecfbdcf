#pragma once

#include "CFramedScreen.h"

class GameStructure;

/// Says, and sounds, how the match has ended and what it paid. It brings its own title. A bust is mentioned
/// only once.
class CGameResultScreen final : public CFramedScreen {
public:
    explicit CGameResultScreen(CGameApp& app);

    Result init() override;

private:
    Result build();
    bool hasHumanWon() const;
    bool isChampion() const;
    bool takeBust();

    void tellSingleMatch(CTextBuf& story) const;
    void tellTableMatch(CTextBuf& story);
    void tellFinalMatch(CTextBuf& story);
    void tell(CTextBuf& story, ResourceId text) const;
    void tellAmount(CTextBuf& story, ResourceId format, int32_t amount) const;

    GameStructure& m_structure;
};
