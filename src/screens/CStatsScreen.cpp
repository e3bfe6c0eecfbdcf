/*
 * Turns the career record into a page of text rows that can be dragged, in a single pass of init.
 * A row of figures is a text buffer on the page, filled with a label and then a formatted number.
 * Shares are worked out from the raw counts as whole percentages.
 */
#include "CStatsScreen.h"

#include "CGameApp.h"

#include <array>

namespace {

int32_t getPercentage(int64_t part, int64_t whole) {
    constexpr int64_t kWhole = 100;
    // With nothing played yet the answer is 0, which avoids a division by zero. Fractions are cut
    // off, so 7 of 9 gives 77. The product needs 64 bits: a count of 30,000,000 times 100 no
    // longer fits into 32.
    return whole == 0 ? 0 : static_cast<int32_t>(part * kWhole / whole);
}

} // namespace

Result CStatsScreen::init() {
    const CareerRecord& career = app().getGameStructure().getCareer();
    setTitle(TEXT_STATS_TITLE);
    CPageComposer page = beginPage();
    page.wrapFocus();
    page.allowDragging();

    page.addSpacer();
    if (CTextBuf* name = page.addTextBuffer(kShortTextCapacity))
        name->appendWide(career.getPlayerName());

    page.addSpacer();
    page.addText(TEXT_STATS_MATCHES);
    addRow(page, TEXT_STATS_MATCHES_WON, career.matchesWon);
    addRow(page, TEXT_STATS_MATCHES_LOST, career.matchesLost);

    page.addSpacer();
    page.addText(TEXT_STATS_FINALS);
    addRow(page, TEXT_STATS_FINALS_WON, career.finalsWon);
    addRow(page, TEXT_STATS_SECOND_PLACES, career.secondPlaces);
    addRow(page, TEXT_STATS_SEMI_FINALS_LOST, career.semiFinalsLost);

    const auto addLoneRow = [&](ResourceId label, int32_t value, const char16_t* unit = u"") {
        page.addSpacer();
        addRow(page, label, value, unit);
    };
    // Widened before the addition, so that two large counts cannot overflow the sum.
    const int64_t handsDecided = int64_t{career.handsWon} + career.handsLost;
    addLoneRow(TEXT_STATS_FINALS_PLAYED, career.finalsPlayed);
    addLoneRow(TEXT_WINNING_HAND, getPercentage(career.handsWon, handsDecided), u"%");
    addLoneRow(TEXT_STATS_SHOWDOWNS_WON, getPercentage(career.showdownsWon, career.showdowns), u"%");
    addLoneRow(TEXT_STATS_BEST_BANKROLL, career.bestBankroll);
    addLoneRow(TEXT_STATS_BUSTS, career.busts);
    return page.getResult();
}

void CStatsScreen::addRow(CPageComposer& page, ResourceId label, int32_t value, const char16_t* unit) const {
    CTextBuf* row = page.addTextBuffer(kShortTextCapacity);
    // A row without a buffer is left out, and init goes on with the rows after it.
    if (!row)
        return;
    std::array<char16_t, kShortTextCapacity> number{};
    formatWideString(number, u"%d%s", value, unit);
    row->appendText(context().resources(), label);
    row->appendWide(number.data());
}
