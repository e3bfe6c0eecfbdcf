/*
 * Shows the pot as a label and an amount, centred together. update recomputes the amount from the
 * table, the stacks and the human's pending choice, and draw uses the stored m_amount.
 * startSlideIn starts a timer that makes the line travel in from the left edge.
 */
#include "CGameDisplayElementPot.h"

#include "CGameApp.h"
#include "CGameDisplay.h"
#include "CUtility.h"

#include <algorithm>

void CGameDisplayElementPot::setAmount(int32_t amount) {
    m_amount = amount;
    invalidate();
}

void CGameDisplayElementPot::startSlideIn() {
    constexpr int kSlideInMs = 1000;
    m_slideInTimer.start(kSlideInMs);
}

void CGameDisplayElementPot::update(int elapsedMs) {
    CMenuFollower::update(elapsedMs);
    m_slideInTimer.advance(elapsedMs);
    const int32_t amount = getAmountToShow();
    // The figure rises or drops to zero, but ignores other falls: if the computed amount goes from
    // 200 to 100, 200 stays on display.
    if (amount > m_amount || amount == 0)
        setAmount(amount);
}

int32_t CGameDisplayElementPot::getAmountToShow() const {
    const GameStructure& structure = getApp().getGameStructure();
    const CGameDisplayElementActionMenu& menu = getDisplay().getActionMenu();
    // A pending call adds nothing yet, while the cost of another choice counts at once.
    const int32_t comingIn = menu.getChosenCode() == ActionCode::Call ? 0 : menu.getChosenCost();
    const int32_t pot =
        getDisplay().blindsShown() ? getApp().getTable().getPotWithBets() : structure.getSmallBlind();
    // A blind may have been short, and a split pot is still on the table when it has been paid out.
    const int32_t outOfStacks = Dealer::kSeatCount * structure.getBuyIn() -
                                getDealer().getHuman().getBankroll() -
                                getDealer().getComputer().getBankroll();
    // The chips missing from the stacks cap the pot: with two buy-ins of 1000 and bankrolls of 990
    // and 980, 30 are out, so a pot of 40 shows as 30. The pending cost is added after the cap, as
    // it is still in the bankroll.
    return std::min(pot, outOfStacks) + comingIn;
}

void CGameDisplayElementPot::draw() {
    constexpr int kGap = 5;
    if (m_amount == 0 || getDisplay().isShowdownPaused() || getDisplay().isPotSplit())
        return;
    const CTablePainter& painter = getPainter();
    const std::u16string_view label = painter.getText(TEXT_POT);
    const CTextLine money = painter.formatMoney(m_amount, painter.getText(TEXT_CURRENCY));
    const int labelWidth = painter.getTextWidth(label) + kGap;

    int x = (CUtility::getScreenWidth() - labelWidth - painter.getTextWidth(money)) / 2 +
            getShift(getWord(LayoutWord::PotShift));
    // x is already the final place, so the slide runs from 0 to it and ends without a jump.
    if (m_slideInTimer.isActive())
        x = interpolate(0, x, m_slideInTimer.getValue());
    const int y = getWord(LayoutWord::PotY);
    painter.drawText(label, x, y, Ink::Gold);
    painter.drawText(money, x + labelWidth, y, Ink::White);
}
