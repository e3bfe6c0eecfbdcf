#pragma once

#include "CFramedScreen.h"
#include "CareerRecord.h"

/// The bracket of the final. The arrows move among the matches that have been drawn so far, and a caption
/// names the two players of the selected one.
class CBracketScreen final : public CFramedScreen {
public:
    /// Match m is played by the bracket's seats 2m and 2m + 1.
    enum Match { kUpperLeft, kLowerLeft, kUpperRight, kLowerRight, kLeftSemiFinal, kRightSemiFinal, kFinal };

    explicit CBracketScreen(CGameApp& app);

    Result init() override;
    void exit() override;
    Result update(int elapsedMs) override;
    bool draw() override;

private:
    Match followKeys() const;
    void writeCaption();
    void appendEntrant(int32_t entrant);

    const CareerRecord& m_career;
    Match m_selected = kUpperLeft;
    CTextBuf m_caption;
    CTextWidget* m_captionLines = nullptr;
};
